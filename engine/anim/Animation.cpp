/*
 * Plays one keyframed clip at a time on an object's transform tree. play() marks a state as
 * playing and clears that flag on the others; update() then moves the playing state's time by the
 * frame step and hands its motion to the shared binder, which writes the pose. Stopping changes
 * only flags and times, so the object keeps the pose last written to it.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void Animation::addClip(AnimationClip c) {
    // Replacing a clip of the same name resets its speed, time, wrap mode and playing flag.
    if (AnimationState* existing = state(c.name)) {
        *existing = AnimationState(std::make_shared<const AnimationClip>(std::move(c)));
        return;
    }
    // Growing the vector can move its elements, so pointers from state() must not be kept across
    // addClip().
    states_.push_back(AnimationState(std::make_shared<const AnimationClip>(std::move(c))));
}

AnimationState* Animation::state(std::string_view name) {
    for (AnimationState& s : states_)
        if (s.name() == name) return &s;
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name() == name) return &s;
    return nullptr;
}

AnimationState* Animation::defaultState() {
    if (clip.empty()) return states_.empty() ? nullptr : &states_.front();
    // A default name that matches no clip gives null; it does not fall back to the first clip.
    return state(clip);
}

bool Animation::play() {
    AnimationState* s = defaultState();
    return s && play(s->name());
}

bool Animation::play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) return false;
    for (AnimationState& s : states_)
        if (&s != target) s.playing_ = false;
    if (!target->playing_) {
        // With speed -1 and a length of 2 s, a clip resting at 0 restarts from 2; one paused at
        // 1.2 carries on from there.
        const bool ranOutForward = target->speed >= 0 && target->time >= target->length();
        const bool ranOutBackward = target->speed < 0 && target->time <= 0;
        if (ranOutForward) target->time = 0;
        if (ranOutBackward) target->time = target->length();
    }
    target->playing_ = true;
    return true;
}

void Animation::stop() {
    for (AnimationState& s : states_) {
        s.playing_ = false;
        s.time = 0;
    }
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->playing_ = false;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.playing_) return true;
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->playing_;
}

void Animation::sample() {
    for (AnimationState& s : states_)
        if (s.playing_) binder_.apply(transform(), s.clip_->motion, s.time);
}

void Animation::onEnable() {
    if (playAutomatically) play();
}

void Animation::advance(AnimationState& s, float dt) {
    const float len = s.length();
    s.time += dt * s.speed;
    switch (s.wrapMode) {
    case WrapMode::Loop:
        s.time = len > 0 ? math::repeat(s.time, len) : 0.0f;
        break;
    case WrapMode::ClampForever:
        s.time = math::clamp(s.time, 0.0f, len);
        break;
    case WrapMode::Once:
        // Only the end in the direction of play stops the clip, so a forward clip still at 0 after
        // a zero step keeps playing.
        if (s.time >= len || s.time <= 0) {
            const bool forward = s.speed >= 0;
            // Land exactly on the end it ran into, write that pose, and stop there.
            if (forward && s.time >= len) {
                s.time = len;
                s.playing_ = false;
            } else if (!forward && s.time <= 0) {
                s.time = 0;
                s.playing_ = false;
            }
            if (!s.playing_) binder_.apply(transform(), s.clip_->motion, s.time);
        }
        break;
    }
}

void Animation::update() {
    const float dt = time().deltaTime;
    for (AnimationState& s : states_) {
        if (!s.playing_) continue;
        advance(s, dt);
        // A clip that advance() has just stopped already had its final pose written there.
        if (s.playing_) binder_.apply(transform(), s.clip_->motion, s.time);
    }
}

} // namespace eng
