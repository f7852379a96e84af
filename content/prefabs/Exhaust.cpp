/*
 * Turns a nozzle object into a flame by adding a particle system that moves with it.
 */
#include "content/prefabs/Exhaust.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace content {

eng::ParticleSystem& addExhaustFlame(eng::GameObject& nozzle) {
    auto& p = nozzle.addComponent<eng::ParticleSystem>();
    p.startLifetime = 0.22f;
    p.startSpeed = -30.0f; // backwards out of the nozzle
    p.startSize = 1.6f;
    p.startColor = {1.0f, 0.72f, 0.35f, 0.9f};
    // About 90 x 0.22 = 20 puffs are alive at once, well under the cap of 60.
    p.emission.rateOverTime = 90.0f;
    p.shape.angle = 4.0f;
    p.shape.radius = 0.25f;
    p.maxParticles = 60;
    p.simulationSpace = eng::SimulationSpace::Local;
    p.blend = eng::BlendMode::Additive;
    p.sizeOverLifetime = {true, 1.0f, 0.35f};
    p.colorOverLifetime = {true, {1, 1, 1, 1}, {1.0f, 0.3f, 0.1f, 0.0f}};
    return p;
}

} // namespace content
