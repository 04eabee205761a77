/*
 * Moves the stored level number on by one and loads scene 0, either directly or through the
 * delayed Call.
 */
#include "game/flow/RestartInvokeSc.h"

#include "game/persistence/GamePrefs.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

void RestartInvokeSc::RestartScene()
{
    // Written before the load, so the reloaded scene finds the new number: 4 becomes 5.
    GamePrefs::SetCurrentLevel(GamePrefs::GetCurrentLevel() + 1);
    GetEngine().LoadScene(0);
}

void RestartInvokeSc::Register(engine::Registry& registry)
{
    registry.Component<RestartInvokeSc>("RestartInvokeSc")
        .Field("Time", &RestartInvokeSc::Time)
        .Method("Call", &RestartInvokeSc::Call)
        .Method("RestartScene", &RestartInvokeSc::RestartScene);
}

}
