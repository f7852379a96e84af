#include "content/prefabs/DamageSmoke.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "game/flight/smokeActivator.h"

namespace content {

game::smokeActivator& addDamageSmoke(eng::World& world, eng::GameObject& damaged, eng::Transform& at) {
    eng::GameObject& plume = world.createObject("Damage Smoke", &at);
    plume.transform().setLocalPosition({0, 0.6f, -6});
    auto& smoke = plume.addComponent<eng::ParticleSystem>();
    smoke.startLifetime = 2.5f;
    smoke.startSpeed = 2;
    smoke.startSize = 3;
    smoke.startColor = {0.2f, 0.19f, 0.18f, 0.75f};
    smoke.emission.rateOverTime = 24;
    smoke.maxParticles = 70;
    smoke.shape.type = eng::ParticleShape::Sphere;
    smoke.shape.radius = 0.8f;
    // Left hanging in the air where the jet was, so it draws a trail behind a moving jet.
    smoke.simulationSpace = eng::SimulationSpace::World;
    smoke.sizeOverLifetime = {true, 0.7f, 2.8f};
    smoke.colorOverLifetime.enabled = true;
    smoke.blend = eng::BlendMode::Alpha; // dark smoke, not a glow
    plume.setActive(false);

    auto& activator = damaged.addComponent<game::smokeActivator>();
    activator.DamageSmoke = &plume;
    return activator;
}

} // namespace content
