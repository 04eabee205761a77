#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Registry;
class Text;
}

namespace game {

// A shop page's tab button: its picture and label colour show whether its page is the one shown.
class ButtonSelection : public engine::Component {
public:
    engine::Ref<engine::Image> Selection;
    std::string Selected;
    std::string NoSelected;
    engine::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color NotSelectedColor{1.0f, 1.0f, 1.0f, 0.6f};
    engine::Ref<engine::Text> TextCC;

    void SetSelected(bool isSelect);

    static void Register(engine::Registry& registry);
};

}
