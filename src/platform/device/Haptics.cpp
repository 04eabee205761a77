/*
 * Keeps an on/off switch and two impact counters in per-engine storage. An impact requested while
 * switched off is not counted, and switching does not reset the counts.
 */
#include "platform/device/Haptics.h"

#include "platform/core/Engine.h"

namespace engine {
namespace {
struct HapticsCounts {
    int Light = 0;
    int Medium = 0;
    bool Enabled = true;
};
HapticsCounts& Counts() { return Statics<HapticsCounts>(); }
}

void Haptics::SetEnabled(bool enabled) { Counts().Enabled = enabled; }
bool Haptics::Enabled() { return Counts().Enabled; }

void Haptics::LightImpact()
{
    if (Counts().Enabled)
        ++Counts().Light;
}

void Haptics::MediumImpact()
{
    if (Counts().Enabled)
        ++Counts().Medium;
}
int Haptics::LightCount() { return Counts().Light; }
int Haptics::MediumCount() { return Counts().Medium; }

}
