#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class StartPWIconClicker;
class SyringaSkinData;

// The main scene's small power-up icon on the start screen of the listed levels, where the test
// group allows it: a power-up for a rewarded advert before the level starts.
class StartPWIconSetterLevel : public engine::Component {
public:
    // One listed level (the saved level number) and the power-up its icon offers.
    struct DataStart {
        int index = 0;
        engine::Ref<SyringaSkinData> Skins;
    };

    std::vector<DataStart> StartedLevel;
    engine::Ref<StartPWIconClicker> IconClicker;

    void Start() override;

    void CeckToEnable();

    static void Register(engine::Registry& registry);
};

}
