/*
 * Counts frames and writes the rate to Label once at least half a real second has passed, then
 * starts a new count.
 */
#include "game/qa/FpsCounter.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
constexpr float kFpsRefreshSeconds = 0.5f;
}

// It stays across scene loads, as the menu's wish does.
void FpsCounter::Awake()
{
    GetEngine().DontDestroyOnLoad(Object());
    since_ = engine::Time::RealtimeSinceStartup();
}

void FpsCounter::Update()
{
    ++frames_;
    const float now = engine::Time::RealtimeSinceStartup();
    // A window usually overruns half a second, so the real length is the divisor: 30 frames in
    // 0.52 seconds show as 58 FPS.
    const float elapsed = now - since_;
    if (elapsed < kFpsRefreshSeconds)
        return;
    if (Label)
        Label->SetText(std::to_string(static_cast<int>(std::lround(frames_ / elapsed))) + " FPS");
    frames_ = 0;
    since_ = now;
}

void FpsCounter::Register(engine::Registry& registry) { registry.Component<FpsCounter>("FpsCounter").Field("Label", &FpsCounter::Label); }

}
