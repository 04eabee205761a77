#pragma once
// Private to sdk/: the building blocks of the local SDK's own screens (advert, rate-us, privacy pages).
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class Engine;
class GameObject;
class RectTransform;
class Text;
class Transform;

// Above every screen of the game.
inline constexpr int kSdkScreenSortOrder = 1000;

// A full-screen root with its own canvas and a backdrop that stops every tap from reaching the
// game below; it survives scene loads until the SDK removes it.
GameObject& CreateSdkScreenRoot(Engine& engine, const std::string& name);
RectTransform& PlaceSdkElement(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size);
Text& AddSdkLabel(Engine& engine, Transform& parent, const std::string& name, const std::string& value, float size, glm::vec2 position);
// A white button with a dark label, centred at position.
GameObject& AddSdkButton(Engine& engine, Transform& parent, const std::string& name, const std::string& label, glm::vec2 position);

}
