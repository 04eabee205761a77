#include "platform/device/Haptics.h"

#include "platform/core/Engine.h"

namespace engine {
namespace {
struct HapticsCounts {
    int Light = 0;
    int Medium = 0;
};
HapticsCounts& Counts() { return Statics<HapticsCounts>(); }
}

void Haptics::LightImpact() { ++Counts().Light; }
void Haptics::MediumImpact() { ++Counts().Medium; }
int Haptics::LightCount() { return Counts().Light; }
int Haptics::MediumCount() { return Counts().Medium; }

}
