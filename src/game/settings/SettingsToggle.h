#pragma once
// What the settings screen's buttons share: how they hear their own button and how a change is kept.
#include <functional>

namespace engine {
class Component;
}

namespace game {

// Calls click on every press of the button on the component's own object (none: nothing).
void BindSettingsToggle(engine::Component& owner, std::function<void()> click);
// Makes the change, lets the device output follow it and writes the store to disk at once, so a
// setting survives the game being killed.
void SaveSettingChange(const std::function<void()>& change);

}
