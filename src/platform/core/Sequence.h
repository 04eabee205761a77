#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

using SequenceId = std::uint64_t;

// What a suspended sequence waits for before its next step.
struct SequenceWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };
    Kind kind = Kind::None;
    std::int64_t untilTicks = 0;
    std::function<bool()> condition;
};

// A timed sequence: a coroutine a component starts; it waits with co_await on the Wait* types.
class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = other.handle_;
            other.handle_ = {};
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    Handle Release()
    {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

private:
    void Reset()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
std::int64_t GameTicksAfter(float seconds);
std::int64_t RealTicksAfter(float seconds);

struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}

// Resume in the next frame's sequence pass.
inline detail::WaitAwaiter NextFrame() { return {{SequenceWait::Kind::NextFrame, 0, {}}}; }
// Resume at the end of this frame, after drawing.
inline detail::WaitAwaiter EndOfFrame() { return {{SequenceWait::Kind::EndOfFrame, 0, {}}}; }
// Resume once this many seconds of game time have passed (scaled by the time scale).
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {{SequenceWait::Kind::GameSeconds, detail::GameTicksAfter(seconds), {}}}; }
// Resume once this many seconds of real time have passed (ignores the time scale).
inline detail::WaitAwaiter WaitRealSeconds(float seconds) { return {{SequenceWait::Kind::RealSeconds, detail::RealTicksAfter(seconds), {}}}; }
// Resume in the first sequence pass where the condition holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) { return {{SequenceWait::Kind::Condition, 0, std::move(condition)}}; }

}
