#pragma once
#include <string>

#include "platform/core/Component.h"

namespace engine {

class Registry;

// Plays a named sound effect when told to (a button's click wired to Play) or when enabled.
class SoundPlayer : public Component {
public:
    std::string Sound = "Click";
    float Volume = 1.0f;
    bool PlayOnEnable = false;

    void OnEnable() override;
    void Play();
    void PlayNamed(const std::string& sound);

    static void Register(Registry& registry);
};

}
