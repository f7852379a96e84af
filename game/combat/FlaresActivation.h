#pragma once
// Flares on a jet that missiles are fired at. When a missile tagged "missile" comes within
// 75 m, the jet may fire a burst of flares (one time in two), and two seconds later the missile
// is retagged "Bullet" so no flare logic looks at it again. One reaction at a time: the
// behaviour rearms 3 s after it reacted.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class FlaresActivation : public eng::Behaviour {
public:
    static constexpr float Reach = 75.0f;
    static constexpr float RetagAfter = 2.0f;
    static constexpr float RearmAfter = 3.0f;

    bool emit = false; // a reaction is in progress
    eng::Handle<eng::ParticleSystem> Flares;  // the burst played on a reaction
    eng::Handle<eng::ParticleSystem> Flares2; // paused when the behaviour rearms
    std::vector<eng::Handle<eng::GameObject>> missiles; // seen in the latest frame

    void stopFlares();

    void start() override;
    void update() override;

private:
    eng::Coroutine Change(eng::Handle<eng::GameObject> missile);
    void react(eng::GameObject& missile);
    void takeMissiles(const std::vector<eng::GameObject*>& found);
};

} // namespace game
