#pragma once
// Runs the routines of one scene. Each routine waits for one thing at a time; the routine pass of a
// frame resumes the routines whose wait is over, ordered by how long ago it ended (the earliest due
// first; waits for a frame or a condition count as due just now), then by the order the waits were
// started. A wait is first looked at in the pass of the frame after the one it began in (Time's
// frame count), so one started during a pass, or by an Update before it, waits for the next frame.

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Destroys the frames of every routine still waiting.
    ~RoutineScheduler();

    // Runs the routine up to its first wait. An inactive owner starts nothing (an error is logged).
    RoutineHandle Start(Component& owner, Routine routine);
    // The routine never resumes. Stopped from inside itself, it runs on to its next wait and ends
    // there.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);

    // The routine pass of a frame.
    void RunDue();

private:
    friend struct Wait;

    struct Entry {
        // Its routines are stopped before a component is freed, so this never dangles.
        const Component* Owner = nullptr;
        std::coroutine_handle<Routine::promise_type> Coroutine;
        WaitKind Kind = WaitKind::NextFrame;
        float Due = 0;
        std::function<bool()> Predicate;
        std::uint64_t Sequence = 0;
        // The frame the wait began in: it is first looked at in a later frame.
        std::int64_t Frame = 0;
        bool Resuming = false;
        bool Stopped = false;
    };
    using Entries = std::map<std::uint64_t, Entry>;

    void Schedule(std::uint64_t id, const Wait& wait);
    void Resume(Entries::iterator entry);
    void Erase(Entries::iterator entry);

    Entries _entries;
    std::uint64_t _nextId = 1;
    std::uint64_t _nextSequence = 1;
};

}  // namespace engine
