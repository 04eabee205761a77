#pragma once

namespace engine {

class Registry;

// Registers the interface components (canvas, layout, images, labels, controls, scroll views).
void RegisterUi(Registry& registry);

}
