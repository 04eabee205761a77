#pragma once
#include "platform/core/Component.h"

namespace engine {

// Clips the element's children to its rectangle, for drawing and for pointers (scroll viewports).
class RectMask : public Component {};

}
