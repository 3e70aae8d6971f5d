/*
 * Connects co_await to the scheduler: a wait files itself under the scheduler and id kept in the
 * routine's promise.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine frame owns the action until the wait is
// over.
Routine DelayedCall(std::function<void()> action, Wait wait) {
    co_await std::move(wait);
    action();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
    frame.promise().Scheduler->Schedule(frame.promise().Id, *this);
}

RoutineHandle ExecuteIn(Component& owner, std::function<void()> action, float seconds) {
    return owner.StartRoutine(DelayedCall(std::move(action), Seconds(seconds)));
}

RoutineHandle ExecuteInNextUpdate(Component& owner, std::function<void()> action) {
    return owner.StartRoutine(DelayedCall(std::move(action), NextFrame()));
}

}  // namespace engine
