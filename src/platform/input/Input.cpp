/*
 * Turns raw pointer events into per-frame touch, button and key state. Events collect in queue_
 * until BeginFrame() ages last frame's touches, clears the one-frame flags and passes the events
 * in order to Apply(). The static getters read the result from the current engine's input, so
 * BeginFrame() has to run once per frame before the game reads them.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {
namespace {
Input& CurrentInput() { return Engine::Current().GetInput(); }
}

int Input::TouchCount() { return static_cast<int>(CurrentInput().touches_.size()); }

Touch Input::GetTouch(int index)
{
    const auto& touches = CurrentInput().touches_;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        // A default Touch has the phase Began, so an index out of range must say Canceled or it
        // would look like a new touch.
        Touch none;
        none.Phase = TouchPhase::Canceled;
        return none;
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) { return button == 0 && CurrentInput().held_; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && CurrentInput().pressed_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && CurrentInput().released_; }
glm::vec2 Input::MousePosition() { return CurrentInput().pointer_; }
glm::vec2 Input::ScreenSize() { return CurrentInput().screenSize_; }
bool Input::GetBackDown() { return CurrentInput().backPressed_; }

bool Input::GetKeyDown(Key key)
{
    const auto& down = CurrentInput().keysDown_;
    return std::find(down.begin(), down.end(), key) != down.end();
}

void Input::PressFinger(int fingerId, glm::vec2 position) { Queue({RawEvent::Kind::Press, fingerId, position}); }
void Input::MoveFinger(int fingerId, glm::vec2 position) { Queue({RawEvent::Kind::Move, fingerId, position}); }
void Input::ReleaseFinger(int fingerId) { Queue({RawEvent::Kind::Release, fingerId, {}}); }
void Input::MoveMouse(glm::vec2 position) { Queue({RawEvent::Kind::Mouse, -1, position}); }
void Input::PressBack() { Queue({RawEvent::Kind::Back, -1, {}}); }

void Input::Queue(const RawEvent& event)
{
    // The recorder runs at queueing time, before any waiting, and sees Back too. Keys from
    // PressKey() do not pass through here.
    if (recorder_)
        recorder_(event);
    // Back is a flag outside the queue, so a waiting event cannot delay it, and several in one
    // frame count as one.
    if (event.kind == RawEvent::Kind::Back)
        backQueued_ = true;
    else
        queue_.push_back(event);
}

// The pointer is valid only until touches_ is next added to or erased from.
Touch* Input::FindTouch(int fingerId)
{
    for (Touch& touch : touches_)
        if (touch.FingerId == fingerId)
            return &touch;
    return nullptr;
}

void Input::BeginFrame()
{
    // Touches that ended last frame are gone; the others rest until an event moves them.
    std::erase_if(touches_, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; });
    for (Touch& touch : touches_) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = glm::vec2(0.0f);
    }
    pressed_ = false;
    released_ = false;
    keysDown_.swap(queuedKeys_);
    queuedKeys_.clear();
    backPressed_ = backQueued_;
    backQueued_ = false;
    std::vector<int> begunThisFrame;
    // The first event that must wait stays at the front and holds back all behind it, which
    // preserves their order. Press, release, press of one finger queued together therefore takes
    // three frames.
    while (!queue_.empty()) {
        if (!Apply(queue_.front(), begunThisFrame))
            break;
        queue_.pop_front();
    }
}

// Returns false when the event has to wait for the next frame.
bool Input::Apply(const RawEvent& event, std::vector<int>& begunThisFrame)
{
    const bool begunNow = std::find(begunThisFrame.begin(), begunThisFrame.end(), event.fingerId) != begunThisFrame.end();
    switch (event.kind) {
    case RawEvent::Kind::Press: {
        // A finger that lifted this frame presses again next frame; a repeated press is dropped.
        if (const Touch* existing = FindTouch(event.fingerId))
            return existing->Phase != TouchPhase::Ended;
        touches_.push_back({event.fingerId, event.position, glm::vec2(0.0f), TouchPhase::Began});
        begunThisFrame.push_back(event.fingerId);
        // Only a new press can become primary. When the primary finger lifts, others still down do
        // not take over the button.
        if (primaryFinger_ < 0) {
            primaryFinger_ = event.fingerId;
            held_ = true;
            pressed_ = true;
            pointer_ = event.position;
        }
        return true;
    }
    case RawEvent::Kind::Move: {
        Touch* touch = FindTouch(event.fingerId);
        if (!touch)
            return true;
        // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 10.
        touch->DeltaPosition += event.position - touch->Position;
        touch->Position = event.position;
        if (touch->Phase != TouchPhase::Began)
            touch->Phase = TouchPhase::Moved;
        if (event.fingerId == primaryFinger_)
            pointer_ = event.position;
        return true;
    }
    case RawEvent::Kind::Release: {
        // Waiting a frame lets the game see Began before Ended, even for a very quick tap.
        if (begunNow)
            return false;
        Touch* touch = FindTouch(event.fingerId);
        if (!touch)
            return true;
        touch->Phase = TouchPhase::Ended;
        if (event.fingerId == primaryFinger_) {
            primaryFinger_ = -1;
            held_ = false;
            released_ = true;
        }
        return true;
    }
    // While a finger drives the pointer, mouse movement is ignored.
    case RawEvent::Kind::Mouse:
        if (primaryFinger_ < 0)
            pointer_ = event.position;
        return true;
    case RawEvent::Kind::Back:
        return true;
    }
    return true;
}

}
