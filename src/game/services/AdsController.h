#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// The small interstitial front: shows an interstitial whose continue does nothing, and in test
// scenes one "Test" interstitial ten seconds after the start.
class AdsController : public engine::Component {
public:
    void Start() override;

    static void ShowInterstitial(const std::string& place);
    void ShowInterstitialTest();

    static void Register(engine::Registry& registry);
};

}
