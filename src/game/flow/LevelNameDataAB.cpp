/*
 * Looks up the template key for a level number, using the saved group to pick a renamed key and
 * falling back to the plain "Level" key.
 */
#include "game/flow/LevelNameDataAB.h"

#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"

namespace game {

std::string LevelNameDataAB::GetLevelNameFromId(int index) const
{
    const std::string plain = "Level" + std::to_string(index);
    const std::string group = GamePrefs::GetCurentGldGroup();
    // Group "A" gets plain keys even if the list holds records for it.
    if (group == "A")
        return plain;
    // The first matching record wins, so a later duplicate for the same level and group has no
    // effect.
    for (const LavelDataForCategory& record : LevelsChangeNames)
        if (record.LevelId == index && record.LevelTypes == group)
            return record.LevelName;
    return plain;
}

void LevelNameDataAB::Register(engine::Registry& registry)
{
    registry.Record<LavelDataForCategory>("LavelDataForCategory")
        .Field("LevelId", &LavelDataForCategory::LevelId)
        .Field("LevelName", &LavelDataForCategory::LevelName)
        .Field("LevelTypes", &LavelDataForCategory::LevelTypes);
    registry.Asset<LevelNameDataAB>("LevelNameDataAB").Field("LevelsChangeNames", &LevelNameDataAB::LevelsChangeNames);
}

}
