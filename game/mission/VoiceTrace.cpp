/*
 * Moves the point along its own x axis every frame and re-rolls its height on a timer, with the
 * virtual speaking() choosing the range.
 */
#include "game/mission/VoiceTrace.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

void VoiceTrace::start() {
    t = static_cast<float>(time().time);
}

bool VoiceTrace::speaking() const {
    eng::Input* input = eng::Input::of(world());
    return input && input->getKey(eng::KeyCode::A);
}

void VoiceTrace::update() {
    const bool on = speaking();
    Lower_val = on ? -SpeakingRange : 0.0f;
    Upper_val = on ? SpeakingRange : 0.0f;
    transform().translate({zMovementSpeed * time().deltaTime, 0, 0});
    const float now = static_cast<float>(time().time);
    // Strictly later: with `delay` 0 the point jumps in every frame in which game time advances.
    if (now > t + delay) {
        eng::Vec3 p = transform().position();
        p.y = random().range(Lower_val, Upper_val);
        transform().setPosition(p);
        t = now;
    }
}

} // namespace game
