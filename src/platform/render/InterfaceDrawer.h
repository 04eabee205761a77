#pragma once
// Private to render/: draws the interface tree (and particles inside it) over the scene.
#include <set>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class Engine;
class Renderer;
class SpriteBatch;

class InterfaceDrawer {
public:
    void Draw(Engine& engine, Renderer& renderer, glm::ivec2 size);

private:
    std::set<std::string> warned_;
};

}
