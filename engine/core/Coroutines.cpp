/*
 * Runs routines as chains: a routine awaiting another holds it as its child, and only the
 * innermost one, the leaf, is resumed. start runs a routine to its first wait and stores it;
 * resumeDue then steps the entries whose wait is over and arms their next wait. Stopping only
 * marks an entry, and its frames are destroyed in the sweep that ends resumeDue.
 */
#include "engine/core/Coroutines.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
void reportFailure(const char* name, std::exception_ptr err) {
    try {
        std::rethrow_exception(err);
    } catch (const std::exception& e) {
        log::error(std::string("routine ") + name + " failed: " + e.what());
    } catch (...) {
        log::error(std::string("routine ") + name + " failed");
    }
}
} // namespace

Coroutine::handle_type Coroutines::leaf(Coroutine::handle_type h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

void Coroutines::arm(Entry& e, const Time& time) {
    const CoroutineWait& w = leaf(e.root).promise().wait;
    switch (w.kind) {
    case CoroutineWait::Kind::GameTime: e.deadline = time.time + w.seconds; break;
    case CoroutineWait::Kind::RealTime: e.deadline = time.realtimeSinceStartup + w.seconds; break;
    default: e.deadline = 0; break;
    }
    // The next frame at the earliest, so a wait of zero seconds or a condition that already holds
    // still gives up the current frame.
    e.readyFrame = time.frameCount + 1;
}

bool Coroutines::ready(const Entry& e, const Time& time) const {
    if (time.frameCount < e.readyFrame) return false;
    const CoroutineWait& w = leaf(e.root).promise().wait;
    switch (w.kind) {
    case CoroutineWait::Kind::GameTime: return time.time >= e.deadline;
    case CoroutineWait::Kind::RealTime: return time.realtimeSinceStartup >= e.deadline;
    case CoroutineWait::Kind::Until: return !w.until || w.until();
    default: return true;
    }
}

bool Coroutines::step(Entry& e, const Time& time) {
    auto h = leaf(e.root);
    h.resume();
    // Inner routines that finish hand control back to their parent at once.
    while (h.done()) {
        auto err = h.promise().error;
        auto parent = h.promise().parent;
        if (err) {
            reportFailure(e.name, err);
            // The failed routine stays linked to its parents, so the caller's destroyChain from
            // the root frees it too.
            return false;
        }
        if (!parent) return false; // the root has finished
        // Unlinked before it is destroyed, or leaf and destroyChain would follow a dead handle.
        parent.promise().child = {};
        h.destroy();
        h = parent;
        h.resume();
    }
    arm(e, time);
    return true;
}

CoroutineId Coroutines::start(Behaviour& owner, Coroutine routine, const char* name,
                              const Time& time) {
    auto root = routine.release();
    if (!root) return 0;
    Entry e{nextId_++, Handle<Behaviour>(owner), name, root};
    e.root = root;
    // Stepped before it is stored, so a routine that ends at once gets id 0 and never enters the
    // list.
    if (!step(e, time)) {
        Coroutine::destroyChain(root);
        return 0;
    }
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void Coroutines::resumeDue(const Time& time) {
    const std::size_t n = entries_.size(); // routines started meanwhile wait a frame
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        Behaviour* b = e.owner.get();
        if (!b || !b->gameObject().activeInHierarchy()) {
            // This is final: activating the object again later does not bring the routine back.
            e.stopped = true;
            continue;
        }
        if (!ready(e, time)) continue;
        Entry copy = e; // step may start routines and grow the list
        const bool more = step(copy, time);
        // Looked up again because the list may have moved in memory during the step. Only the
        // timing is copied back, so a stop the routine made on itself, marked in the stored entry,
        // is kept.
        Entry& again = entries_[i];
        again.deadline = copy.deadline;
        again.readyFrame = copy.readyFrame;
        if (!more) again.stopped = true;
    }
    // Drop finished or stopped routines.
    for (auto& e : entries_)
        if (e.stopped && e.root) {
            // Destroying waits until the loop is over, so a routine that stops itself keeps its
            // frame until it has suspended.
            Coroutine::destroyChain(e.root);
            e.root = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

void Coroutines::stop(CoroutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
}

void Coroutines::stopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e.owner.get() == &owner || !e.owner) e.stopped = true;
}

bool Coroutines::running(CoroutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

// Unlike stop, this destroys the frames at once, so it must not be called from inside a running
// routine.
void Coroutines::clear() {
    for (auto& e : entries_)
        if (e.root) Coroutine::destroyChain(e.root);
    entries_.clear();
}

} // namespace eng
