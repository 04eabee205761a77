#pragma once
#include <deque>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Keys of a desktop keyboard the game reads (phones have none): shortcuts for testers.
enum class Key { QaMenu };

struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

// Touches and the primary mouse button as the game reads them; pixels with the origin bottom-left.
// The window and the tests feed raw events; they take effect at the start of the next frame.
class Input {
public:
    // Static reads of the current engine's input.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static glm::vec2 ScreenSize();
    // True in the one frame after the key was pressed.
    static bool GetKeyDown(Key key);
    // The back action (Escape on a keyboard, a phone's Back button) came this frame.
    static bool GetBackDown();

    // Raw events (window, tests, bot). A finger's first touch also drives the primary button.
    void PressFinger(int fingerId, glm::vec2 position);
    void MoveFinger(int fingerId, glm::vec2 position);
    void ReleaseFinger(int fingerId);
    void MoveMouse(glm::vec2 position);
    void PressKey(Key key) { queuedKeys_.push_back(key); }
    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
    void PressBack();

    // One raw event as it was queued; a recorder sees each one (a recorded run is replayed from them).
    struct RawEvent {
        enum class Kind { Press, Move, Release, Mouse, Back } kind;
        int fingerId;
        glm::vec2 position;
    };
    void Queue(const RawEvent& event);
    void SetRecorder(std::function<void(const RawEvent&)> recorder) { recorder_ = std::move(recorder); }

    // Applies the queued events; an event that would end a touch begun in the same frame waits a frame.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    bool ButtonHeld() const { return held_; }
    // The finger that drives the primary button, or -1 while none is down.
    int PrimaryFinger() const { return primaryFinger_; }
    bool ButtonPressedThisFrame() const { return pressed_; }
    bool ButtonReleasedThisFrame() const { return released_; }
    glm::vec2 Pointer() const { return pointer_; }
    glm::vec2 Screen() const { return screenSize_; }

private:
    Touch* FindTouch(int fingerId);
    bool Apply(const RawEvent& event, std::vector<int>& begunThisFrame);

    std::deque<RawEvent> queue_;
    std::vector<Key> queuedKeys_;
    std::vector<Key> keysDown_;
    std::vector<Touch> touches_;
    int primaryFinger_ = -1;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool backQueued_ = false;
    std::function<void(const RawEvent&)> recorder_;
    bool backPressed_ = false;
    glm::vec2 pointer_{0.0f};
    glm::vec2 screenSize_{1080.0f, 1920.0f};
};

}
