#pragma once
// Clip animation: named clips of keyframed tracks, each with its own playback state (time,
// speed, wrap mode). A negative speed plays a clip backwards, which is how a part that was
// animated out (a landing gear leg retracting) is animated back in.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Motion.h"
#include "engine/core/Behaviour.h"

namespace eng {

enum class WrapMode {
    Once,         // stops at the end (the start, when playing backwards), holding that pose
    Loop,         // starts over
    ClampForever, // holds the last pose and keeps playing
};

struct AnimationClip {
    std::string name;
    Motion motion; // its duration is the clip's length
    WrapMode wrapMode = WrapMode::Once;
};

class AnimationState {
public:
    float speed = 1.0f;
    float time = 0; // seconds into the clip
    WrapMode wrapMode = WrapMode::Once;

    const std::string& name() const { return clip_->name; }
    float length() const { return clip_->motion.duration; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void setNormalizedTime(float t) { time = t * length(); }
    bool playing() const { return playing_; }

private:
    friend class Animation;
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip)
        : wrapMode(clip->wrapMode), clip_(std::move(clip)) {}
    std::shared_ptr<const AnimationClip> clip_;
    bool playing_ = false;
};

class Animation : public Behaviour {
public:
    std::string clip;              // the default clip; "" = the first one added
    bool playAutomatically = true; // play the default clip when enabled

    void addClip(AnimationClip c);
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    // The default clip's state (what play() plays).
    AnimationState* defaultState();
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Plays a clip from its current time and stops the others. A clip that has run out in its
    // direction of play starts over (from the end, when its speed is negative).
    bool play();
    bool play(std::string_view name);
    void stop(); // stops every clip and rewinds it
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    // Writes the poses of the playing clips at their current times at once.
    void sample();

    void onEnable() override;
    void update() override;

private:
    void advance(AnimationState& s, float dt);

    std::vector<AnimationState> states_;
    MotionBinder binder_;
};

} // namespace eng
