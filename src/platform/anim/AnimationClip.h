#pragma once
#include <string>
#include <vector>

#include "platform/core/Curve.h"

namespace engine {

// Which part of a transform a channel drives; rotations are Euler angles in degrees.
enum class ChannelProperty { Position, Rotation, Scale };

// Keys for one local property of one bone (a child object, by path from the animated object;
// empty for the object itself). An axis without keys leaves that axis as it is.
struct AnimationChannel {
    std::string Path;
    ChannelProperty Property = ChannelProperty::Position;
    Curve X;
    Curve Y;
    Curve Z;
};

// A method called by name on the animated object's components when the clip passes Time.
// String, when set, is its argument; otherwise Number is (for int, float or bool methods).
struct AnimationEvent {
    float Time = 0.0f;
    std::string Method;
    std::string String;
    float Number = 0.0f;
};

// A procedural clip: channels of keys over Length seconds, and events at given times.
struct AnimationClip {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimationChannel> Channels;
    std::vector<AnimationEvent> Events;
};

}
