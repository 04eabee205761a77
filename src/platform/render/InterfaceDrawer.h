#pragma once
// Private to render/: draws the interface tree (and particles inside it) over the scene.
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiSystem.h"

namespace engine {

class Engine;
class Renderer;
class SpriteBatch;

class InterfaceDrawer {
public:
    // What the interface draws this frame, back to front (none without an interface).
    static std::vector<UiDrawItem> Items();
    // Whether one of them is a plain opaque rectangle over the whole screen: nothing drawn before it shows.
    static bool HidesScreen(const std::vector<UiDrawItem>& items, glm::ivec2 size);
    void Draw(Engine& engine, Renderer& renderer, glm::ivec2 size, const std::vector<UiDrawItem>& items);

private:
    std::set<std::string> warned_;
};

}
