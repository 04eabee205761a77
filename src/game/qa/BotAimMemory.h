#pragma once
#include <map>

namespace game {

// What the bot has thrown at lately, so a dart on its way is not followed by another at the same
// target: each target is left alone for a while after it is aimed at (game seconds).
class BotAimMemory {
public:
    void Aimed(const void* target, float now, float seconds) { until_[target] = now + seconds; }
    bool Fresh(const void* target, float now) const;
    void Clear() { until_.clear(); }

private:
    std::map<const void*, float> until_;
};

}
