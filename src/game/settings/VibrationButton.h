#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Registry;
}

namespace game {

// A vibration toggle shown as one of two pictures: OnSprite while vibration is on, OffSprtie while off.
class VibrationButton : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    std::string OnSprite;
    std::string OffSprtie;

    void Start() override;
    void Click();
    void Refresh();

    static void Register(engine::Registry& registry);
};

}
