/*
 * Writes the saved level plus one into a text label once at start, so a saved 0 reads "1"; with no
 * label found, nothing happens.
 */
#include "game/hud/LevelText.h"

#include <string>

#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void LevelText::Start()
{
    if (!Leveltxt)
        Leveltxt = GetComponent<engine::Text>();
    if (Leveltxt)
        Leveltxt->SetText(std::to_string(GamePrefs::GetCurrentLevel() + 1));
}

void LevelText::Register(engine::Registry& registry)
{
    registry.Component<LevelText>("LevelText").Field("Leveltxt", &LevelText::Leveltxt);
}

}
