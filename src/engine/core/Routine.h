#pragma once
// Timed sequences as coroutines owned by a component:
//
//     Routine Blink(Sprite& sprite) {
//         co_await Seconds(0.5f);
//         ...
//     }
//     StartRoutine(Blink(sprite));
//
// A routine runs at once up to its first co_await, then from the routine pass of the frame loop.
// Every wait lasts at least until the next frame, even Seconds(0) or an Until that already holds.
// A routine whose owner is deactivated or destroyed never resumes. An exception thrown inside a
// routine ends it and is logged.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

struct Wait;

// The return type of a routine coroutine. It does nothing until handed to StartRoutine.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* Scheduler = nullptr;
        std::uint64_t Id = 0;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        // Only the engine's waits: any other awaitable would suspend without ever being resumed.
        Wait await_transform(Wait wait);
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // For the scheduler, which owns the frame from then on.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_frame, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

enum class WaitKind { Seconds, RealSeconds, NextFrame, Until };

// What a routine waits for. Made by Seconds, RealSeconds, NextFrame and Until.
struct Wait {
    WaitKind Kind = WaitKind::NextFrame;
    float Duration = 0;
    std::function<bool()> Predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const;
    void await_resume() const noexcept {}
};

inline Wait Routine::promise_type::await_transform(Wait wait) { return wait; }

// Seconds of the scaled clock: paused while the time scale is 0.
inline Wait Seconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Seconds of the real clock: runs while the game is paused.
inline Wait RealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
inline Wait NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Checked once per frame in the routine pass. A lambda written in the co_await expression must
// capture only pointers, references and plain values: g++ 12 destroys the temporaries of a
// co_await expression twice, which would release a captured owner (a shared_ptr) one time too many.
template <class Predicate>
Wait Until(Predicate&& predicate) {
    static_assert(
        std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
        "An Until predicate made in the co_await expression must capture pointers or references only.");
    return {WaitKind::Until, 0, std::function<bool()>(std::forward<Predicate>(predicate))};
}

// Names a started routine so that it can be stopped. Stopping a finished routine does nothing.
struct RoutineHandle {
    std::uint64_t Id = 0;

    bool operator==(const RoutineHandle&) const = default;
};

// Runs action after `seconds` of scaled time, unless the owner is deactivated or destroyed first.
RoutineHandle ExecuteIn(Component& owner, std::function<void()> action, float seconds);
// Runs action in the next frame's routine pass, under the same condition.
RoutineHandle ExecuteInNextUpdate(Component& owner, std::function<void()> action);

}  // namespace engine
