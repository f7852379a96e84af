/*
 * Keeps a behaviour's callbacks in step with its enabled and active state, and passes delayed
 * calls and routines on to the World. State changes go through refreshLive, which wakes the
 * behaviour once and then calls onEnable or onDisable only when the live state flips. The base
 * versions of the per-frame hooks take the behaviour out of their own pass.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace eng {

// Only the enabled flag is carried over: the clone starts unawoken, unstarted and with no place in
// the World's lists.
Behaviour::Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

Behaviour::~Behaviour() {
    if (listIndex_ >= 0 && attached()) world().unregisterBehaviour(*this);
}

void Behaviour::fixedUpdate() { skipHook(FrameHook::FixedUpdate); }
void Behaviour::update() { skipHook(FrameHook::Update); }
void Behaviour::lateUpdate() { skipHook(FrameHook::LateUpdate); }
void Behaviour::onGUI() { skipHook(FrameHook::GUI); }

void Behaviour::skipHook(FrameHook h) {
    if (hookIndex_[static_cast<std::size_t>(h)] >= 0 && attached()) world().skipHook(*this, h);
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (attached()) refreshLive();
}

void Behaviour::refreshLive() {
    World& w = world();
    if (w.buildDepth_ > 0) {
        w.queueLive(*this);
        return;
    }
    GameObject& go = gameObject();
    // Evaluated afresh at each use, because awake may itself deactivate or destroy the object.
    auto active = [&] { return go.activeInHierarchy() && alive() && !go.destroying(); };
    // Awake comes once, when the object is first active, even for a disabled behaviour.
    if (!awoken_ && active()) {
        // Set before the call, so a nested refresh from inside awake cannot run it twice.
        awoken_ = true;
        awake();
    }
    const bool should = enabled_ && active();
    if (should == live_) return;
    // Stored before the callbacks, so a setEnabled inside onEnable compares against the new state.
    live_ = should;
    if (should) {
        onEnable();
        w.queueStart(*this);
    } else if (awoken_) {
        onDisable();
    }
}

void Behaviour::addDelayedCall(const char* name, std::function<void()> fn, float delay,
                               float rate) {
    World& w = world();
    // The delay becomes an absolute game time: at time 10, a delay of 2 is due at 12. A negative
    // rate, as invoke passes, means the call runs once.
    w.delayedCalls().add(*this, name, std::move(fn), w.time().time + static_cast<double>(delay),
                         static_cast<double>(rate));
}

bool Behaviour::isInvoking() const { return world().delayedCalls().pending(*this); }
bool Behaviour::isInvoking(std::string_view name) const {
    return world().delayedCalls().pending(*this, name);
}
void Behaviour::cancelInvoke() { world().delayedCalls().cancel(*this); }
void Behaviour::cancelInvoke(std::string_view name) { world().delayedCalls().cancel(*this, name); }

CoroutineId Behaviour::startCoroutine(Coroutine routine, const char* name) {
    World& w = world();
    // Like the player would expect: an inactive object runs no routines.
    if (!gameObject().activeInHierarchy() || !alive()) return 0;
    return w.coroutines().start(*this, std::move(routine), name, w.time());
}

void Behaviour::stopCoroutine(CoroutineId id) { world().coroutines().stop(id); }
void Behaviour::stopAllCoroutines() { world().coroutines().stopAll(*this); }

Time& Behaviour::time() const { return world().time(); }
Random& Behaviour::random() const { return world().random(); }
SettingsStore& Behaviour::settings() const { return world().settings(); }

} // namespace eng
