/*
 * Launches icons that travel to the counter in two tweened legs. Play starts from a projected
 * world point and PlayScreen from GoPosition, while the multiple and test entries repeat
 * PlayScreen from a sequence; each path ends in Fly. Fly raises flights_ at launch, and the
 * landing callback lowers it, destroys the icon and then tells the scene event and the caller.
 */
#include "game/hud/HeadshootAnimationUI.h"

#include "game/shooting/SceneCamera.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

void HeadshootAnimationUI::Play(const glm::vec3& positionSpace, WasComplitedAnim complited)
{
    engine::Camera* camera = SceneCamera();
    // Without a camera the flight starts at the screen origin instead of being dropped, so the
    // caller still gets its callback.
    const glm::vec2 start = camera ? glm::vec2(camera->WorldToScreenPoint(positionSpace)) : glm::vec2(0.0f);
    Fly(start, std::move(complited));
}

void HeadshootAnimationUI::PlayScreen(WasComplitedAnim complited)
{
    const glm::vec2 start = GoPosition ? glm::vec2(GoPosition->GetTransform().Position()) : glm::vec2(0.0f);
    Fly(start, std::move(complited));
}

void HeadshootAnimationUI::PLayMultipleOnScreen(int number, WasComplitedAnim complited)
{
    StartSequence(PlayMultiple(number, std::move(complited)));
}

void HeadshootAnimationUI::TestPlay() { StartSequence(PlayMultiple(NumberPlay, nullptr)); }

void HeadshootAnimationUI::OnComplete() { OnAnimationComplited.Invoke(); }

engine::Sequence HeadshootAnimationUI::PlayMultiple(int number, WasComplitedAnim complited)
{
    for (int i = 0; i < number; ++i) {
        // The callback is copied into each flight and not moved, so it runs once per landing: five
        // flights call it five times. A number of zero or less launches none.
        PlayScreen(complited);
        co_await engine::WaitSeconds(engine::Random::Range(0.1f, 0.25f));
    }
}

void HeadshootAnimationUI::Fly(const glm::vec2& start, WasComplitedAnim complited)
{
    engine::GameObject* icon = engine::Assets().Instantiate(RefObject, &GetTransform());
    // No flight is counted here and the callback is never run, so a caller can't count on hearing
    // back when the template fails.
    if (!icon) {
        engine::Log::Warning("HeadshootAnimationUI: no icon template '" + RefObject.Key + "'");
        return;
    }
    engine::Transform& transform = icon->GetTransform();
    transform.SetPosition(glm::vec3(start, 0.0f));
    // Without a target the icon returns to where it started, and the landing still takes place.
    const glm::vec3 end = StartPositionRect ? StartPositionRect->GetTransform().Position() : glm::vec3(start, 0.0f);
    // After halving, the first leg shifts the icon by -250 to 150 across and -25 to 50 vertically,
    // so icons launched together spread out.
    const glm::vec3 hop(0.5f * engine::Random::Range(-500.0f, 300.0f), 0.5f * engine::Random::Range(-50.0f, 100.0f), 0.0f);
    const float reach = engine::Random::Range(0.2f, 0.25f);

    // At a Time of 0.5 the scaling takes 0.175 s. The legs take 0.05 s and then 0.1 to 0.125 s, so
    // the longest flight lasts exactly as long as the scaling.
    engine::Tweens::Scale(transform, FinalScale, Time * 0.35f);
    ++flights_;
    const engine::Ref<engine::GameObject> flying(icon);
    // Linked to this component because the completion callback uses its members through a raw
    // this.
    engine::Tweens::NewSequence()
        ->Append(engine::Tweens::Move(transform, glm::vec3(start, 0.0f) + hop, Time * 0.1f))
        .Append(engine::Tweens::Move(transform, end, Time * reach))
        .SetLink(*this)
        .OnComplete([this, flying, complited = std::move(complited)] {
            // Lowered before anyone is told, so a listener that reads FlightsInAir no longer sees
            // this flight.
            --flights_;
            if (flying)
                GetEngine().Destroy(*flying);
            OnComplete();
            if (complited)
                complited();
            engine::Haptics::LightImpact();
        });
}

void HeadshootAnimationUI::Register(engine::Registry& registry)
{
    registry.Component<HeadshootAnimationUI>("HeadshootAnimationUI")
        .Field("RefObject", &HeadshootAnimationUI::RefObject)
        .Field("Time", &HeadshootAnimationUI::Time)
        .Field("GoPosition", &HeadshootAnimationUI::GoPosition)
        .Field("StartPositionRect", &HeadshootAnimationUI::StartPositionRect)
        .Field("FinalScale", &HeadshootAnimationUI::FinalScale)
        .Field("OnAnimationComplited", &HeadshootAnimationUI::OnAnimationComplited)
        .Field("NumberPlay", &HeadshootAnimationUI::NumberPlay)
        .Method("TestPlay", &HeadshootAnimationUI::TestPlay)
        .Method("OnComplete", &HeadshootAnimationUI::OnComplete);
}

}
