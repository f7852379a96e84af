#include "engine/core/DelayedCalls.h"

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace eng {

void DelayedCalls::add(Behaviour& owner, const char* name, std::function<void()> fn, double due,
                       double interval) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    calls_[index] = Call{Handle<Behaviour>(owner), name, std::move(fn), interval, true};
    queue_.push(Due{due, seq_++, index});
    ++live_;
}

void DelayedCalls::release(std::uint32_t index) {
    Call& c = calls_[index];
    if (!c.active) return;
    c = Call{};
    free_.push_back(index);
    --live_;
}

void DelayedCalls::runDue(double now) {
    // Take the whole due batch first: a call scheduled while running waits for the next frame.
    batch_.clear();
    while (!queue_.empty() && queue_.top().at <= now) {
        batch_.push_back(queue_.top());
        queue_.pop();
    }
    for (const Due& d : batch_) {
        Call& c = calls_[d.index];
        if (!c.active) { // cancelled: its slot can be reused now
            free_.push_back(d.index);
            continue;
        }
        Behaviour* owner = c.owner.get();
        if (!owner) { // its behaviour is gone: the call dies with it
            release(d.index);
            continue;
        }
        // Copy: the call may cancel or reschedule itself while it runs.
        auto fn = c.fn;
        try {
            fn();
        } catch (const std::exception& e) {
            log::error(std::string("delayed call ") + c.name + " failed: " + e.what());
        }
        Call& after = calls_[d.index];
        if (!after.active) {
            free_.push_back(d.index);
        } else if (after.interval >= 0) {
            const double next = d.at + (after.interval > 0 ? after.interval : 1e-9);
            queue_.push(Due{next, seq_++, d.index});
        } else {
            release(d.index);
        }
    }
}

template <class Pred> void DelayedCalls::cancelWhere(Pred pred) {
    // Slots stay reserved until their queue entry comes due, so indices never alias.
    for (auto& c : calls_) {
        if (c.active && pred(c)) {
            c = Call{};
            --live_;
        }
    }
}

void DelayedCalls::cancel(const Behaviour& owner) {
    cancelWhere([&](const Call& c) { return c.owner.get() == &owner; });
}

void DelayedCalls::cancel(const Behaviour& owner, std::string_view name) {
    cancelWhere([&](const Call& c) { return c.owner.get() == &owner && name == c.name; });
}

bool DelayedCalls::pending(const Behaviour& owner) const {
    for (auto& c : calls_)
        if (c.active && c.owner.get() == &owner) return true;
    return false;
}

bool DelayedCalls::pending(const Behaviour& owner, std::string_view name) const {
    for (auto& c : calls_)
        if (c.active && c.owner.get() == &owner && name == c.name) return true;
    return false;
}

void DelayedCalls::clear() {
    calls_.clear();
    free_.clear();
    queue_ = {};
    live_ = 0;
}

} // namespace eng
