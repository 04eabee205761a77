/*
 * Writes the completion title once at start from the saved level as it stands: a saved 3 gives
 * "LEVEL 3 COMPLETED", where LevelText would show 4.
 */
#include "game/hud/NewLevelText.h"

#include <string>

#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void NewLevelText::Start()
{
    if (!texts)
        texts = GetComponent<engine::Text>();
    if (texts)
        texts->SetText("LEVEL " + std::to_string(GamePrefs::GetCurrentLevel()) + " COMPLETED");
}

void NewLevelText::Register(engine::Registry& registry)
{
    registry.Component<NewLevelText>("NewLevelText").Field("texts", &NewLevelText::texts);
}

}
