/*
 * Keeps one list of handlers in subscription order and calls those whose phase matches each touch
 * of the frame. Removal takes two steps: unsubscribe(), or raise() on finding an owner gone, only
 * flags the entry, and compact() erases flagged entries once no raise is running. Indices
 * therefore stay valid while handlers change the list.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

TouchDispatcher* TouchDispatcher::of(World& world) {
    Input* input = Input::of(world);
    return input ? &input->touchDispatcher() : nullptr;
}

TouchDispatcher::Token TouchDispatcher::subscribe(TouchPhase phase, Handler handler) {
    // The counter is raised before use, so tokens start at 1 and a zero token matches no entry.
    entries_.push_back({++lastToken_, phase, std::move(handler), false, {}});
    return lastToken_;
}

TouchDispatcher::Token TouchDispatcher::subscribe(TouchPhase phase, Behaviour& owner,
                                                  Handler handler) {
    entries_.push_back({++lastToken_, phase, std::move(handler), true, Handle<Behaviour>(owner)});
    return lastToken_;
}

void TouchDispatcher::unsubscribe(Token token) {
    for (auto& e : entries_)
        if (e.token == token) e.removed = true;
    compact();
}

std::size_t TouchDispatcher::subscriberCount(TouchPhase phase) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            // An entry whose owner has died but which raise() has not flagged yet is left out too.
            return e.phase == phase && !e.removed && (!e.owned || e.owner.get());
        }));
}

void TouchDispatcher::raise(TouchPhase phase, int fingerId, Vec2 position) {
    // A depth, not a flag: a handler may raise another event, and that inner call must not erase
    // entries the outer loop still indexes.
    ++raising_;
    // Index loop: handlers may subscribe meanwhile, which can move the entries.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].removed || entries_[i].phase != phase) continue;
        if (entries_[i].owned && !entries_[i].owner.get()) {
            entries_[i].removed = true;
            continue;
        }
        // A copy, so the handler may unsubscribe itself while it runs.
        Handler h = entries_[i].handler;
        h(fingerId, position);
    }
    --raising_;
    compact();
}

void TouchDispatcher::dispatch(const Input& input) {
    for (const Touch& t : input.touches())
        raise(t.phase, t.fingerId, t.position);
    if (mouseAsTouch) raiseMouse(input);
}

void TouchDispatcher::raiseMouse(const Input& input) {
    constexpr int finger = 0;
    const Vec2 at = input.mousePosition();
    const bool up = input.getMouseButtonUp(0), down = input.getMouseButtonDown(0);
    // Up and down in one frame: released, then pressed again (Input holds a press for at least
    // the frame it began in).
    if (up) raise(TouchPhase::Ended, finger, at);
    // The frame of a press reports Began alone; Moved or Stationary can follow from the next frame
    // on.
    if (down)
        raise(TouchPhase::Began, finger, at);
    else if (!up && input.getMouseButton(0))
        raise(input.mouseDelta() != Vec2(0, 0) ? TouchPhase::Moved : TouchPhase::Stationary, finger,
              at);
}

void TouchDispatcher::compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

} // namespace eng
