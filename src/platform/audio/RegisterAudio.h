#pragma once

namespace engine {

class Registry;

// Registers the sound components.
void RegisterAudio(Registry& registry);

}
