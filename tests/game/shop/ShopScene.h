#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/persistence/GamePrefs.h"
#include "game/results/ResultsScene.h"
#include "game/services/ClickInvoke.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace testing_support {

// The shipped shop screen opened over an empty scene with the player's data folder and analytics.
struct ShopScene : ResultsScene {
    explicit ShopScene(const TempFolder& data, int coins = 0) : ResultsScene(data), folder(data)
    {
        test.engine.CreateObject("Analytics").AddComponent<game::ClickInvoke>();
        if (coins > 0)
            game::GamePrefs::IncreaseCoins(coins);
    }

    engine::GameObject& Open()
    {
        root = &Screen("ui/ShopScreen");
        shop = root->GetComponent<game::ShopController>();
        // The scroller lays out its pages 0.02 s after it starts.
        test.Frames(3);
        return *root;
    }

    static std::string ItemPath(const std::string& page, int index)
    {
        return "Panel/Scroll/Content/" + page + "/Grid/Item" + std::to_string(index);
    }
    game::ShopItem& Item(const std::string& page, int index) { return *Child(*root, ItemPath(page, index)).GetComponent<game::ShopItem>(); }
    std::string Label(const std::string& path) { return Child(*root, path).GetComponent<engine::Text>()->Value; }
    bool Shown(const std::string& path) { return Child(*root, path).ActiveInHierarchy(); }
    void Buy(const std::string& page) { Tap(*root, "Footer/" + page + "Buttons/Buy"); }
    void PressAdvert(const std::string& page) { Tap(*root, "Footer/" + page + "Buttons/Advert"); }
    // Long enough for any random unlock to finish.
    void LetUnlockFinish() { test.Seconds(1.5); }

    // Analytics lines named event, without their time stamps.
    std::vector<nlohmann::json> Events(const std::string& name) const
    {
        std::vector<nlohmann::json> found;
        std::ifstream file(folder.Path() / "analytics.jsonl");
        for (std::string text; std::getline(file, text);) {
            nlohmann::json line = nlohmann::json::parse(text);
            if (line.value("name", "") == name)
                found.push_back(line);
        }
        return found;
    }

    // How many skins of a page's ids have been unlocked.
    static int Unlocked(int first, int count = 9)
    {
        int unlocked = 0;
        for (int id = first; id < first + count; ++id)
            unlocked += game::GamePrefs::GetCurentWatchedSkin(id) > 0 ? 1 : 0;
        return unlocked;
    }

    const TempFolder& folder;
    engine::GameObject* root = nullptr;
    game::ShopController* shop = nullptr;
};

}
