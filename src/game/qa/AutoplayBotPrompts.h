#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
class Transform;
}

namespace game {

// What the bot answers when the game or the SDK asks the player something over the play: the
// game's rate-us pop-up (yes), the SDK's rate-us prompt (later, so a run can be repeated) and a
// privacy page (close).
class AutoplayBotPrompts {
public:
    // The prompt on screen, topmost first, or null.
    static engine::GameObject* Showing(const engine::Engine& engine);
    // The button of that prompt the bot taps, or null.
    static const engine::Transform* Answer(const engine::GameObject& prompt);
};

}
