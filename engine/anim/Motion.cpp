/*
 * Builds tracks from keyframes or roll parameters and plays them on a live object tree. A builder
 * captures its data in a closure that computes a value for a given time and writes it to the
 * target. MotionBinder::apply finds each track's target by path, records its rest pose before the
 * first write, marks the channel as animated and runs the closure. restoreExcept later reads those
 * marks to put back the transform channels that the next motion leaves alone.
 */
#include "engine/anim/Motion.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

float mix(float a, float b, float u) {
    return a + (b - a) * u;
}
Vec3 mix(const Vec3& a, const Vec3& b, float u) {
    return a + (b - a) * u;
}
Color mix(const Color& a, const Color& b, float u) {
    return {mix(a.r, b.r, u), mix(a.g, b.g, u), mix(a.b, b.b, u), mix(a.a, b.a, u)};
}

// Smoothstep: the slope is zero at 0 and 1, so movement starts and stops gently. A quarter of the
// way in, 0.25 becomes 0.15625; the midpoint stays 0.5.
float ease(float u) {
    return u * u * (3.0f - 2.0f * u);
}

// Needs keys in ascending time; the track builders sort theirs, while callers of motion::sample
// must pass them sorted. With keys 0 at 0 s and 10 at 2 s, t = 0.5 gives u = 0.25, so 2.5 when
// linear and 1.5625 when smooth.
template <class T> T sampleKeys(const std::vector<Key<T>>& keys, float t, Interpolation interp) {
    if (keys.empty()) return T{};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // First key after t; keys are few, a linear scan is the fastest here.
    std::size_t i = 1;
    // The early returns leave t between the first and last key times, so the scan stops at the
    // last key at the latest. Using <= steps past keys that share a time, so two inner keys at 1 s
    // make a jump: from t = 1 on, the second one is the start value.
    while (keys[i].time <= t)
        ++i;
    const Key<T>& a = keys[i - 1];
    const Key<T>& b = keys[i];
    const float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1.0f;
    if (interp == Interpolation::Smooth) u = ease(u);
    return mix(a.value, b.value, u);
}

template <class T> float lastTime(const std::vector<Key<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// Stable, so keys with equal times keep the order they were given in, which decides the direction
// of a jump between them.
template <class T> void sortByTime(std::vector<Key<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
}

} // namespace

Motion Motion::fromTracks(std::vector<Track> tracks, bool loop) {
    Motion m;
    // Starts from 0 instead of the default 1 s, which would stretch a motion whose tracks are all
    // shorter. An empty list gives a duration of 0.
    m.duration = 0;
    for (const Track& t : tracks)
        m.duration = std::max(m.duration, t.length);
    m.tracks = std::move(tracks);
    m.loop = loop;
    return m;
}

namespace motion {

float sample(const std::vector<Key<float>>& keys, float t, Interpolation interp) {
    return sampleKeys(keys, t, interp);
}
Vec3 sample(const std::vector<Key<Vec3>>& keys, float t, Interpolation interp) {
    return sampleKeys(keys, t, interp);
}
Color sample(const std::vector<Key<Color>>& keys, float t, Interpolation interp) {
    return sampleKeys(keys, t, interp);
}

Track position(std::string path, std::vector<Key<Vec3>> keys, Interpolation interp) {
    // Sorting comes first because lastTime reads the back key, and the length is taken before the
    // keys move into the closure. The other keyed builders follow the same order.
    sortByTime(keys);
    const float length = lastTime(keys);
    return {std::move(path), Channel::Position, length,
            [keys = std::move(keys), interp](GameObject& o, const RestPose&, float s) {
                o.transform().setLocalPosition(sampleKeys(keys, s, interp));
            }};
}

Track rotation(std::string path, std::vector<Key<Vec3>> eulerKeys, Interpolation interp) {
    sortByTime(eulerKeys);
    const float length = lastTime(eulerKeys);
    return {std::move(path), Channel::Rotation, length,
            [keys = std::move(eulerKeys), interp](GameObject& o, const RestPose&, float s) {
                // The angles are mixed first and converted afterwards. Converting each key first
                // would lose full turns, since 0 and 360 degrees are the same attitude.
                o.transform().setLocalRotation(math::euler(sampleKeys(keys, s, interp)));
            }};
}

Track scale(std::string path, std::vector<Key<Vec3>> keys, Interpolation interp) {
    sortByTime(keys);
    const float length = lastTime(keys);
    return {std::move(path), Channel::Scale, length,
            [keys = std::move(keys), interp](GameObject& o, const RestPose&, float s) {
                o.transform().setLocalScale(sampleKeys(keys, s, interp));
            }};
}

Track value(std::string path, std::vector<Key<float>> keys,
            std::function<void(GameObject&, float)> set, Interpolation interp) {
    sortByTime(keys);
    const float length = lastTime(keys);
    return {std::move(path), Channel::Value, length,
            [keys = std::move(keys), set = std::move(set), interp](GameObject& o, const RestPose&,
                                                                   float s) {
                // Without a setter the track writes nothing, yet its length still counts towards
                // the motion's duration.
                if (set) set(o, sampleKeys(keys, s, interp));
            }};
}

Track color(std::string path, std::vector<Key<Color>> keys,
            std::function<void(GameObject&, const Color&)> set, Interpolation interp) {
    sortByTime(keys);
    const float length = lastTime(keys);
    // Shares the Value channel with number tracks. RestPose has no field for it, so restoreExcept
    // can't undo what the setter wrote.
    return {std::move(path), Channel::Value, length,
            [keys = std::move(keys), set = std::move(set), interp](GameObject& o, const RestPose&,
                                                                   float s) {
                if (set) set(o, sampleKeys(keys, s, interp));
            }};
}

Motion barrelRoll(const Vec3& axis, float degrees, float duration, std::string path) {
    const Vec3 unitAxis = math::normalizeSafe(axis);
    const float length = std::max(duration, 0.0f);
    Track roll{std::move(path), Channel::Rotation, length,
               [unitAxis, degrees, length](GameObject& o, const RestPose& rest, float s) {
                   // A zero or negative duration jumps straight to the full angle. For 360 degrees
                   // over 2 s, s = 0.5 gives u = 0.25 and a roll of 56.25 degrees.
                   const float u = length > 0 ? math::clamp01(s / length) : 1.0f;
                   // About the target's own axis, on top of its rest attitude.
                   o.transform().setLocalRotation(rest.rotation *
                                                  math::angleAxis(degrees * ease(u), unitAxis));
               }};
    Motion m;
    m.tracks.push_back(std::move(roll));
    m.duration = length;
    return m;
}

} // namespace motion

// ---- binding --------------------------------------------------------------------------------

MotionBinder::MotionBinder(const MotionBinder& o) : bindings_(o.bindings_) {
    for (Binding& b : bindings_) b.object.reset();
}

MotionBinder& MotionBinder::operator=(const MotionBinder& o) {
    // Self-assignment must keep the handles: once they are reset, restoreExcept skips those
    // bindings until apply binds them again.
    if (this != &o) {
        bindings_ = o.bindings_;
        for (Binding& b : bindings_) b.object.reset();
    }
    return *this;
}

// The returned pointer refers into bindings_, and binding a new path may reallocate that vector,
// so use it before the next call.
MotionBinder::Binding* MotionBinder::bind(Transform& root, const std::string& path) {
    auto it = std::find_if(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.path == path; });
    if (it != bindings_.end() && it->object) return &*it;

    Transform* target = path.empty() ? &root : root.find(path);
    // A failed lookup stores nothing, so the path is searched again at the next apply and a part
    // added later is picked up.
    if (!target) return nullptr;
    if (it == bindings_.end()) it = bindings_.insert(bindings_.end(), Binding{path, {}, {}, 0});
    it->object = Handle<GameObject>(target->gameObject());
    // An entry bound again after a copy keeps its old rest pose; reading the current one could
    // take a half-played motion for rest.
    if (!it->restKnown) {
        // First sight of this part: its pose now is the one every motion starts from.
        it->rest = {target->localPosition(), target->localRotation(), target->localScale()};
        it->restKnown = true;
    }
    return &*it;
}

void MotionBinder::apply(Transform& root, const Motion& m, float seconds) {
    // Tracks run in list order, so when two write the same channel of one target, the later write
    // stands.
    for (const Track& track : m.tracks) {
        if (!track.apply) continue;
        Binding* b = bind(root, track.path);
        if (!b) continue; // content without that part: the track has nothing to move
        b->animated =
            static_cast<std::uint8_t>(b->animated | static_cast<std::uint8_t>(track.channel));
        track.apply(*b->object, b->rest, seconds);
    }
}

// A null `next` restores every animated transform channel. If position and rotation were animated
// (1 | 2 = 3) and `next` has only a rotation track (2) for this path, position goes back to rest
// and rotation is left for `next` to write.
void MotionBinder::restoreExcept(const Motion* next) {
    for (Binding& b : bindings_) {
        GameObject* o = b.object.get();
        if (!o) continue;
        std::uint8_t keep = 0;
        if (next)
            for (const Track& t : next->tracks)
                if (t.path == b.path)
                    keep = static_cast<std::uint8_t>(keep | static_cast<std::uint8_t>(t.channel));
        const auto restore = [&](Channel c) {
            const auto bit = static_cast<std::uint8_t>(c);
            return (b.animated & bit) && !(keep & bit);
        };
        Transform& t = o->transform();
        if (restore(Channel::Position)) t.setLocalPosition(b.rest.position);
        if (restore(Channel::Rotation)) t.setLocalRotation(b.rest.rotation);
        if (restore(Channel::Scale)) t.setLocalScale(b.rest.scale);
        // Restored channels lose their mark so they aren't reset again later, when other code may
        // have moved the object. In the example above, 3 & (2 | 8) leaves 2.
        b.animated = static_cast<std::uint8_t>(b.animated &
                                               (keep | static_cast<std::uint8_t>(Channel::Value)));
    }
}

} // namespace eng
