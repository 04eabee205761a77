#pragma once

namespace game {

// The game's own test whether the pointer is over the interface: any element on the interface layer.
class MouseOverUILayerObject {
public:
    static bool IsPointerOverUIObject();
};

}
