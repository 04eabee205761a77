#pragma once

namespace engine {

class Registry;

// Registers the animation controller asset, its records and the Animator component.
void RegisterAnim(Registry& registry);

}
