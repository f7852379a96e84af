/*
 * Runs a state machine over a shared, read-only controller, keeping the parameter values, current
 * state and state time in each animator. Setters only store values; update() advances the state
 * time, takes at most one transition and then poses the object, so a parameter change shows at the
 * next update. play() bypasses the transitions and poses at once. Values are held by parameter
 * index, which is why the public parameter calls run ensureReady() before touching them.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {
// Gives currentState() something to return by reference when there is no state.
const std::string kNoState;

// The state time itself is never wrapped, so it can keep counting loops for normalizedTime(); only
// the time used for sampling is. On a non-looping 2 s motion, 5 s samples at 2 s.
float wrapTime(const Motion& m, float seconds) {
    if (m.duration <= 0) return 0;
    if (m.loop) return math::repeat(seconds, m.duration);
    return math::clamp(seconds, 0.0f, m.duration);
}
} // namespace

// ---- parameters -----------------------------------------------------------------------------

int Animator::parameterIndex(std::string_view name, AnimatorParameterType type) const {
    // The name and the type must both match, so a trigger can't be set through setBool(). The
    // index serves both the controller's list and values_, hence the check against both sizes.
    if (controller) {
        const auto& params = controller->parameters;
        for (std::size_t i = 0; i < params.size(); ++i)
            if (params[i].name == name && params[i].type == type && i < values_.size())
                return static_cast<int>(i);
    }
    log::warning("animator of " + (attached() ? gameObject().name() : std::string("?")) +
                 " has no parameter " + std::string(name) + " of that type");
    return -1;
}

void Animator::ensureReady() {
    // Set-up is redone only when the controller pointer changes: values return to their defaults
    // and the state is cleared until update() or play() enters one. Parameters added to the same
    // controller later get no value here.
    if (readyFor_ == controller.get()) return;
    readyFor_ = controller.get();
    values_.clear();
    state_ = -1;
    stateTime_ = 0;
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters)
        values_.push_back(p.defaultValue);
}

bool Animator::hasParameter(std::string_view name) const {
    if (!controller) return false;
    for (const AnimatorParameter& p : controller->parameters)
        if (p.name == name) return true;
    return false;
}

void Animator::setBool(std::string_view name, bool value) {
    ensureReady();
    if (int i = parameterIndex(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    // Getters may run before the first update, so they too trigger the set-up and then read the
    // controller's default.
    const_cast<Animator*>(this)->ensureReady();
    const int i = parameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::setInteger(std::string_view name, int value) {
    ensureReady();
    // All types share one float array, so integers are exact only up to 16,777,216 in magnitude.
    if (int i = parameterIndex(name, AnimatorParameterType::Int); i >= 0)
        values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::getInteger(std::string_view name) const {
    const_cast<Animator*>(this)->ensureReady();
    const int i = parameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(i)])) : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    ensureReady();
    if (int i = parameterIndex(name, AnimatorParameterType::Float); i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}

float Animator::getFloat(std::string_view name) const {
    const_cast<Animator*>(this)->ensureReady();
    const int i = parameterIndex(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

// The trigger stays set until a transition that tests it fires, resetTrigger() clears it or the
// controller is swapped. Setting it twice before then still counts once.
void Animator::setTrigger(std::string_view name) {
    ensureReady();
    if (int i = parameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
    ensureReady();
    if (int i = parameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)] = 0.0f;
}

// ---- states ---------------------------------------------------------------------------------

const AnimatorState* Animator::current() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size()))
        return nullptr;
    return &controller->states[static_cast<std::size_t>(state_)];
}

const std::string& Animator::currentState() const {
    const_cast<Animator*>(this)->ensureReady();
    if (state_ < 0 && controller && !controller->states.empty()) {
        // Before the first update the machine already sits in its default state.
        const AnimatorState* def = controller->state(controller->defaultState);
        return def ? def->name : controller->states.front().name;
    }
    const AnimatorState* s = current();
    return s ? s->name : kNoState;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = current();
    // A state without duration counts as fully played, so an exit time of 1 or less doesn't hold
    // it back. No state at all gives 0.
    if (!s || s->motion.duration <= 0) return s ? 1.0f : 0.0f;
    return stateTime_ / s->motion.duration;
}

void Animator::play(std::string_view stateName, float normalizedStart) {
    ensureReady();
    if (!controller) return;
    const auto& states = controller->states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) {
            // Entering the state that is already current restarts it. The pose is written here
            // rather than at the next update.
            enter(static_cast<int>(i), normalizedStart);
            sampleCurrent();
            return;
        }
    log::warning("animator of " + gameObject().name() + " has no state " + std::string(stateName));
}

void Animator::enter(int stateIndex, float normalizedStart) {
    // Must be set first, because current() looks the state up through it. A start of 0.5 in a 4 s
    // motion gives a state time of 2 s.
    state_ = stateIndex;
    const AnimatorState* s = current();
    stateTime_ = s ? normalizedStart * s->motion.duration : 0.0f;
    // Whatever the previous state moved and this one does not goes back to its rest pose.
    binder_.restoreExcept(s ? &s->motion : nullptr);
}

// The first parameter with the condition's name decides, whatever its type. Equals and NotEqual
// compare floats exactly, which suits integers and bools better than computed values. values_ must
// already be filled, as update() ensures.
bool Animator::holds(const AnimatorCondition& c) const {
    if (!controller) return false;
    const auto& params = controller->parameters;
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name != c.parameter) continue;
        const float v = values_[i];
        switch (c.mode) {
        case AnimatorCondition::Mode::If:
            return v != 0;
        case AnimatorCondition::Mode::IfNot:
            return v == 0;
        case AnimatorCondition::Mode::Equals:
            return v == c.threshold;
        case AnimatorCondition::Mode::NotEqual:
            return v != c.threshold;
        case AnimatorCondition::Mode::Greater:
            return v > c.threshold;
        case AnimatorCondition::Mode::Less:
            return v < c.threshold;
        }
    }
    return false; // a condition on a missing parameter never holds
}

void Animator::takeTransitions() {
    const AnimatorState* from = current();
    // List order is priority. A transition with no conditions fires as soon as its source and exit
    // time allow.
    for (const AnimatorTransition& t : controller->transitions) {
        const bool anyState = t.from.empty();
        if (!anyState && (!from || t.from != from->name)) continue;
        // Without this, an any-state transition whose conditions stay true would restart its
        // target on every update. A transition that names its source may still lead back to it.
        if (anyState && from && t.to == from->name) continue;
        // With an exit time of 0.9 on a 2 s motion, the transition waits until 1.8 s have been
        // played.
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        bool all = true;
        for (const AnimatorCondition& c : t.conditions)
            all = all && holds(c);
        if (!all) continue;
        const auto& states = controller->states;
        // Triggers are cleared only once the target is found; if no state has that name, they stay
        // set and the next transition is tried.
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i].name != t.to) continue;
            // A trigger is used up by the transition it fires.
            for (const AnimatorCondition& c : t.conditions)
                for (std::size_t p = 0; p < controller->parameters.size(); ++p)
                    if (controller->parameters[p].name == c.parameter &&
                        controller->parameters[p].type == AnimatorParameterType::Trigger)
                        values_[p] = 0;
            // The new state starts at 0; time by which the old one overran is not carried over.
            // Returning here limits each update to one transition, even if the new state could
            // leave at once.
            enter(static_cast<int>(i), 0);
            return;
        }
    }
}

void Animator::sampleCurrent() {
    const AnimatorState* s = current();
    // A state without tracks writes nothing, since enter() has already put back what the previous
    // state moved.
    if (s && !s->motion.tracks.empty())
        binder_.apply(transform(), s->motion, wrapTime(s->motion, stateTime_));
}

void Animator::update() {
    ensureReady();
    if (!controller || controller->states.empty()) return;
    if (state_ < 0) {
        // An empty or unknown default name leaves index 0, the first state. Entering it here gives
        // current() a state to return, which the speed lookup below relies on.
        int def = 0;
        for (std::size_t i = 0; i < controller->states.size(); ++i)
            if (controller->states[i].name == controller->defaultState) def = static_cast<int>(i);
        enter(def, 0);
    }
    const float dt =
        updateMode == UpdateMode::UnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    // The two speeds multiply: a 0.02 s frame at animator speed 2 and state speed 0.5 advances
    // 0.02 s. Time moves before the transitions so that exit times see this frame's progress.
    stateTime_ += dt * speed * current()->speed;
    // Zero steps still take transitions: a parameter set while frozen changes the state, but
    // the pose does not move until time runs again.
    takeTransitions();
    // Sampling last means that a state entered in this update shows its first pose in the same
    // frame.
    sampleCurrent();
}

} // namespace eng
