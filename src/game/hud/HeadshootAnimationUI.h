#pragma once
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
class RectTransform;
}

namespace game {

using WasComplitedAnim = std::function<void()>;

// Small icons that fly from where a headshot or bonus kill happened to the HUD counter.
class HeadshootAnimationUI : public engine::Component {
public:
    // The flying icon, an interface element.
    engine::TemplateKey RefObject;
    // Base duration of one flight, seconds.
    float Time = 0.5f;
    // Start of flights that start on screen.
    engine::Ref<engine::RectTransform> GoPosition;
    // Where every flight ends: the counter.
    engine::Ref<engine::RectTransform> StartPositionRect;
    float FinalScale = 1.0f;
    engine::SceneEvent OnAnimationComplited;
    // Flights of the test entry.
    int NumberPlay = 5;

    // One flight from the screen point of a world position.
    void Play(const glm::vec3& positionSpace, WasComplitedAnim complited);
    void PlayScreen(WasComplitedAnim complited);
    void PLayMultipleOnScreen(int number, WasComplitedAnim complited);
    void TestPlay();
    void OnComplete();

    // Icons in the air now.
    int FlightsInAir() const { return flights_; }

    static void Register(engine::Registry& registry);

private:
    void Fly(const glm::vec2& start, WasComplitedAnim complited);
    engine::Sequence PlayMultiple(int number, WasComplitedAnim complited);

    int flights_ = 0;
};

}
