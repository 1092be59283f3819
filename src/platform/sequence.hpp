// Timed sequences: coroutines owned by a component that wait on the game
// clock, the real clock or the next frame.
//
//   Sequence countdown() {
//       co_await wait_seconds(1.f);       // game time: stops while paused
//       co_await wait_real_seconds(1.5f); // real time
//       co_await next_frame();
//   }
//   start_sequence("countdown", countdown());
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace velkaro {

// What a suspended sequence is waiting for.
struct SequenceWait {
    enum Kind { None, GameSeconds, RealSeconds, NextFrame } kind = None;
    float seconds = 0.f;
};

class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs until the next wait or the end.
    void resume() { handle_.resume(); }
    const SequenceWait& wait() const { return handle_.promise().wait; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait_seconds(float seconds) { return {{SequenceWait::GameSeconds, seconds}}; }
inline WaitAwaiter wait_real_seconds(float seconds) { return {{SequenceWait::RealSeconds, seconds}}; }
inline WaitAwaiter next_frame() { return {{SequenceWait::NextFrame, 0.f}}; }

}  // namespace velkaro
