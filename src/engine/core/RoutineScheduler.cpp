/*
 * Keeps each started coroutine frame in a map by id, from Start until it finishes, fails or is
 * stopped. Resuming a routine runs it to its next co_await, which calls back into Schedule to
 * record the new wait; RunDue later picks the waits that are over and resumes them. Frames are
 * destroyed only through Erase, and not while they run.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogException.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::string Where(const Component& owner) { return "a routine of '" + owner.GetGameObject().Name + "'"; }

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    while (!_entries.empty()) Erase(_entries.begin());
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetGameObject().ActiveInHierarchy()) {
        Log::Error("A routine cannot start on '" + owner.GetGameObject().Name + "': the object is inactive.");
        // Id 0 is never given out, so stopping this handle does nothing.
        return {};
    }
    auto id = _nextId++;
    auto frame = routine.Release();
    // The promise and the map entry must be complete before Resume: the first co_await reaches
    // Schedule through them.
    frame.promise().Scheduler = this;
    frame.promise().Id = id;
    auto [entry, inserted] = _entries.try_emplace(id);
    entry->second.Owner = &owner;
    entry->second.Coroutine = frame;
    Resume(entry);
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto entry = _entries.find(handle.Id);
    if (entry == _entries.end()) return;
    if (entry->second.Resuming) {
        // Its frame is running: Resume destroys it once it suspends.
        entry->second.Stopped = true;
        return;
    }
    Erase(entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Ids are collected first because Stop erases entries, which would break the loop over the
    // map.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : _entries)
        if (entry.Owner == &owner) ids.push_back(id);
    for (auto id : ids) Stop({id});
}

void RoutineScheduler::RunDue() {
    struct Due {
        float Lateness;
        std::uint64_t Sequence;
        std::uint64_t Id;
    };
    // The due list is fixed before anything resumes, and holds ids rather than iterators, since a
    // resumed routine can start or stop others.
    std::vector<Due> due;
    for (const auto& [id, entry] : _entries) {
        if (entry.Frame >= Time::FrameCount()) continue;
        float lateness = 0;
        if (entry.Kind == WaitKind::Seconds) lateness = Time::GameTime() - entry.Due;
        if (entry.Kind == WaitKind::RealSeconds) lateness = Time::RealTime() - entry.Due;
        if (lateness >= 0) due.push_back({lateness, entry.Sequence, id});
    }
    // At game time 10, a wait due at 9.7 is 0.3 late and goes before one due at 9.9. Frame and
    // condition waits have lateness 0.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.Lateness != b.Lateness) return a.Lateness > b.Lateness;
        return a.Sequence < b.Sequence;
    });

    for (const auto& next : due) {
        // An earlier routine of this pass may have stopped it.
        auto entry = _entries.find(next.Id);
        if (entry == _entries.end()) continue;
        if (entry->second.Kind == WaitKind::Until) {
            bool holds = false;
            try {
                holds = entry->second.Predicate();
            } catch (...) {
                LogException(std::current_exception(), Where(*entry->second.Owner));
                Erase(entry);
                continue;
            }
            // The entry keeps its old frame and sequence, so the condition is asked again next
            // frame, in the same place among equals.
            if (!holds) continue;
        }
        Resume(entry);
    }
}

void RoutineScheduler::Schedule(std::uint64_t id, const Wait& wait) {
    auto& entry = _entries.at(id);
    entry.Kind = wait.Kind;
    entry.Predicate = wait.Predicate;
    entry.Due = 0;
    if (wait.Kind == WaitKind::Seconds) entry.Due = Time::GameTime() + wait.Duration;
    if (wait.Kind == WaitKind::RealSeconds) entry.Due = Time::RealTime() + wait.Duration;
    entry.Sequence = _nextSequence++;
    entry.Frame = Time::FrameCount();
}

void RoutineScheduler::Resume(Entries::iterator entry) {
    // Map nodes stay put while routines start others, and this one is not erased while it runs.
    auto& running = entry->second;
    running.Resuming = true;
    running.Coroutine.resume();
    running.Resuming = false;
    // The frame stays suspended at its end, so its promise can still be read here. A routine that
    // threw also counts as done and is erased below.
    if (auto error = running.Coroutine.promise().Error) LogException(error, Where(*running.Owner));
    if (running.Coroutine.done() || running.Stopped) Erase(entry);
}

void RoutineScheduler::Erase(Entries::iterator entry) {
    // Out of the map first: destroying the frame runs destructors that may stop other routines.
    auto node = _entries.extract(entry);
    node.mapped().Coroutine.destroy();
}

}  // namespace engine
