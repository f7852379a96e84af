#pragma once
// Delayed calls in game time, once or repeating, each owned by a behaviour and named after its
// operation. A call runs while its behaviour is disabled and dies with it.

#include <cstdint>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Behaviour;

class DelayedCalls {
public:
    void add(Behaviour& owner, const char* name, std::function<void()> fn, double due,
             double interval);
    // Runs every call due at or before `now`, in order of due time, then of scheduling.
    void runDue(double now);
    void cancel(const Behaviour& owner);
    void cancel(const Behaviour& owner, std::string_view name);
    bool pending(const Behaviour& owner) const;
    bool pending(const Behaviour& owner, std::string_view name) const;
    std::size_t size() const { return live_; }
    void clear();

private:
    struct Call {
        Handle<Behaviour> owner;
        const char* name = "";
        std::function<void()> fn;
        double interval = -1; // < 0: once
        bool active = false;
    };
    struct Due {
        double at;
        std::uint64_t seq;
        std::uint32_t index;
        bool operator>(const Due& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };
    template <class Pred> void cancelWhere(Pred pred);
    void release(std::uint32_t index);

    std::vector<Call> calls_;
    std::vector<std::uint32_t> free_;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> queue_;
    std::vector<Due> batch_;
    std::uint64_t seq_ = 0;
    std::size_t live_ = 0;
};

} // namespace eng
