#pragma once
#include <string>
#include <vector>

#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// One renamed level: for players of group LevelTypes, level number LevelId loads LevelName.
struct LavelDataForCategory {
    int LevelId = 0;
    std::string LevelName;
    std::string LevelTypes;
};

// Renames level keys per level-set group, so remote configuration can send groups to other templates.
class LevelNameDataAB : public engine::DataAsset {
public:
    std::vector<LavelDataForCategory> LevelsChangeNames;

    // The key for level number index (from 1) in the saved level-set group.
    std::string GetLevelNameFromId(int index) const;

    static void Register(engine::Registry& registry);
};

}
