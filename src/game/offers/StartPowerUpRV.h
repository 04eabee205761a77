#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class InMidGamePowerUpPupUpUI;
class SyringaSkinData;

// The main scene's power-up pop-up at a level's start, for the levels listed: free or for an
// advert, over the start screen, whose hint hides while the pop-up is open.
class StartPowerUpRV : public engine::Component {
public:
    // One listed level (the saved level number) and the power-up offered there.
    struct DataStart {
        int index = 0;
        engine::Ref<SyringaSkinData> Skins;
        bool IsFree = false;
    };

    std::vector<DataStart> StartedLevel;

    void Start() override;

    // The pop-up opened, or null when none is due.
    InMidGamePowerUpPupUpUI* CeckToEnable();
    void DisableStartUI();
    void EnableBackStartUI();

    static void Register(engine::Registry& registry);

private:
    void CeckToEnableByName() { CeckToEnable(); }
};

}
