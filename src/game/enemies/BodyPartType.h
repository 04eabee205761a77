#pragma once

namespace engine {
class Registry;
}

namespace game {

// Which piece of a humanoid body a part is; numbers are stored in character templates.
enum class BodyPartType {
    Head = 0,
    LHand = 1,
    RHand = 2,
    Body = 3,
    LLeg = 4,
    RLeg = 5,
    Taze = 6,
    LForeArm = 7,
    RForeArm = 8,
};

void RegisterBodyPartType(engine::Registry& registry);

}
