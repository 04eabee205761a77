#pragma once
#include <string>
#include <vector>

#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// The made-up rivals' nicknames and flags of the results leaderboard. The same number always
// picks the same entry; an empty list gives a plain "Player" and no flag rather than failing.
class LiderboardNiksData : public engine::DataAsset {
public:
    std::vector<std::string> NikNames;
    // Sprite keys of the flags.
    std::vector<std::string> Sprites;

    std::string GetNick(int number) const;
    std::string Getflag(int number) const;
    int GetIndexOfNik(int number) const;
    int GetIndexOfSprite(int number) const;

    static void Register(engine::Registry& registry);
};

}
