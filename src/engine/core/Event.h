#pragma once
// A list of callbacks fired together: button clicks, toggle changes, press and release. Listeners
// added or removed while the event fires take effect from the next Invoke.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.Id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    bool Empty() const { return _listeners.empty(); }

    // Exceptions are left to the engine's hook caller, which logs them.
    void Invoke(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& entry : listeners) entry.Call(args...);
    }

private:
    struct Entry {
        ListenerId Id;
        Listener Call;
    };
    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace engine
