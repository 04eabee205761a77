#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
class Transform;
}

namespace game {

// What the bot answers when the game or the SDK asks the player something over the play: the
// game's rate-us pop-up (yes), the SDK's rate-us prompt (later, so a run can be repeated), a
// privacy page (close) and the mid-level power-up pop-up (take it, through its advert when one is
// ready; else decline).
class AutoplayBotPrompts {
public:
    // The prompt on screen, topmost first, or null.
    static engine::GameObject* Showing(const engine::Engine& engine);
    // The button of that prompt the bot taps, or null.
    static const engine::Transform* Answer(const engine::GameObject& prompt);
};

}
