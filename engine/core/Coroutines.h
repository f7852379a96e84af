#pragma once
// Runs the routines started by behaviours: resumes each when its wait is over, and drops it
// when its behaviour is destroyed or its object deactivated.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace eng {

class Behaviour;
struct Time;

class Coroutines {
public:
    // Runs the routine up to its first wait; keeps it if it has not finished.
    CoroutineId start(Behaviour& owner, Coroutine routine, const char* name, const Time& time);
    void resumeDue(const Time& time);
    void stop(CoroutineId id);
    void stopAll(const Behaviour& owner);
    bool running(CoroutineId id) const;
    std::size_t size() const { return entries_.size(); }
    void clear();

private:
    struct Entry {
        CoroutineId id;
        Handle<Behaviour> owner;
        const char* name;
        Coroutine::handle_type root;
        double deadline = 0;
        int readyFrame = 0;
        bool stopped = false;
    };
    // Resumes the innermost routine of e; false when the whole chain has finished.
    bool step(Entry& e, const Time& time);
    static Coroutine::handle_type leaf(Coroutine::handle_type h);
    void arm(Entry& e, const Time& time);
    bool ready(const Entry& e, const Time& time) const;

    std::vector<Entry> entries_;
    CoroutineId nextId_ = 1;
};

} // namespace eng
