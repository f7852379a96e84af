#pragma once
// Procedural animation: a motion is a set of tracks, each a function of time that writes one
// channel (local position, rotation, scale, or a value through a setter) of the animated object
// or of a named descendant. Content builds motions as data from the track builders below; the
// Animator state machine and the clip-based Animation play them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {

class GameObject;
class Transform;

enum class Interpolation {
    Linear,
    Smooth, // eases in and out of every key
};

template <class T> struct Key {
    float time = 0; // seconds from the start of the motion
    T value{};
};

enum class Channel : std::uint8_t { Position = 1, Rotation = 2, Scale = 4, Value = 8 };

// The local pose of an animated object before any motion touched it.
struct RestPose {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
};

struct Track {
    std::string path;                 // "" animates the object itself; "a/b" a descendant
    Channel channel = Channel::Value; // what it writes, so a state change can restore it
    float length = 0;                 // seconds covered by its keys
    std::function<void(GameObject& target, const RestPose& rest, float seconds)> apply;
};

struct Motion {
    std::vector<Track> tracks;
    float duration = 1.0f;
    bool loop = false;

    // A motion as long as its longest track.
    static Motion fromTracks(std::vector<Track> tracks, bool loop = false);
};

namespace motion {

// Keyframed local tracks; values are absolute (the rest pose is not involved).
Track position(std::string path, std::vector<Key<Vec3>> keys,
               Interpolation interp = Interpolation::Linear);
// Euler keys in degrees, interpolated per angle, so 0 -> 360 is a full turn.
Track rotation(std::string path, std::vector<Key<Vec3>> eulerKeys,
               Interpolation interp = Interpolation::Linear);
Track scale(std::string path, std::vector<Key<Vec3>> keys,
            Interpolation interp = Interpolation::Linear);
// A number (an image's fill, a light's intensity...) handed to a setter.
Track value(std::string path, std::vector<Key<float>> keys,
            std::function<void(GameObject&, float)> set,
            Interpolation interp = Interpolation::Linear);
Track color(std::string path, std::vector<Key<Color>> keys,
            std::function<void(GameObject&, const Color&)> set,
            Interpolation interp = Interpolation::Linear);

// A full roll about a local axis of the target, relative to its rest pose, easing in and out.
Motion barrelRoll(const Vec3& axis, float degrees, float duration, std::string path = "");

// Key interpolation, clamped to the first and last key.
float sample(const std::vector<Key<float>>& keys, float t, Interpolation interp);
Vec3 sample(const std::vector<Key<Vec3>>& keys, float t, Interpolation interp);
Color sample(const std::vector<Key<Color>>& keys, float t, Interpolation interp);

} // namespace motion

// Resolves track paths below one root and remembers each target's rest pose, so relative
// motions have a base and channels a state stops animating can be put back.
class MotionBinder {
public:
    MotionBinder() = default;
    // A copy (a cloned object's animator) binds afresh below its own root, never to the
    // original's parts, but keeps their rest poses: a clone made mid-roll rolls back to the
    // same attitude as the original.
    MotionBinder(const MotionBinder& o);
    MotionBinder& operator=(const MotionBinder& o);

    // Writes `m` sampled at `seconds` (already wrapped or clamped by the caller).
    void apply(Transform& root, const Motion& m, float seconds);
    // Puts every transform channel animated so far, and not animated by `next`, back to rest.
    void restoreExcept(const Motion* next);

private:
    struct Binding {
        std::string path;
        Handle<GameObject> object;
        RestPose rest;
        std::uint8_t animated = 0; // channels written since binding
        bool restKnown = false;
    };
    Binding* bind(Transform& root, const std::string& path);

    std::vector<Binding> bindings_;
};

} // namespace eng
