/*
 * Gives a jet two particle effects, the flares and their glow, and the two components that use
 * them. Both effects start silent from flareEffect; FlaresActivation holds pointers to the pair,
 * and FlareDecoy in turn points to that component and to the glow.
 */
#include "content/prefabs/Flares.h"

#include "content/behaviours/FlareDecoy.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "game/combat/FlaresActivation.h"

namespace content {

namespace {

// Holds what the two effects share; the caller must still set bursts, lifetime, speed and size,
// because with a rate of 0 nothing comes out without bursts.
eng::ParticleSystem& flareEffect(eng::World& world, eng::GameObject& jet, const char* name) {
    eng::GameObject& g = world.createObject(name, &jet.transform());
    g.setTag("Particle");
    g.transform().setLocalPosition({0, -0.5f, -4});
    auto& p = g.addComponent<eng::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    p.emission.rateOverTime = 0;
    // Particles already released stay where they are in the world instead of being dragged along
    // by the jet.
    p.simulationSpace = eng::SimulationSpace::World;
    p.shape.type = eng::ParticleShape::Sphere;
    p.shape.radius = 1.0f;
    p.blend = eng::BlendMode::Additive;
    p.sizeOverLifetime.enabled = true;
    p.colorOverLifetime.enabled = true;
    return p;
}

} // namespace

game::FlaresActivation& addFlares(eng::World& world, eng::GameObject& jet) {
    // White-hot flares that tumble out and fall behind the jet, burning down as they go.
    eng::ParticleSystem& burst = flareEffect(world, jet, "Flares");
    burst.duration = 0.6f;
    // Three salvos make 24 flares, the last at 0.4 s, inside the 0.6 s duration; a burst timed
    // beyond the duration would not fire.
    burst.emission.bursts = {{0.0f, 8}, {0.2f, 8}, {0.4f, 8}};
    burst.startLifetime = 2.4f;
    burst.startSpeed = 30;
    burst.startSize = 2.6f;
    burst.startColor = {1.0f, 0.95f, 0.8f, 1.0f};
    burst.gravityModifier = 1.2f;
    burst.sizeOverLifetime.start = 1.0f;
    burst.sizeOverLifetime.end = 0.3f;
    burst.colorOverLifetime.end = {1.0f, 0.5f, 0.1f, 0.0f};
    // Their glow lights the sky round them.
    eng::ParticleSystem& glow = flareEffect(world, jet, "Flare Glow");
    glow.duration = 0.6f;
    glow.emission.bursts = {{0.0f, 4}, {0.3f, 4}};
    glow.startLifetime = 1.4f;
    glow.startSpeed = 20;
    glow.startSize = 16;
    glow.startColor = {1.0f, 0.7f, 0.35f, 0.45f};
    glow.gravityModifier = 1.0f;
    glow.sizeOverLifetime.start = 1.0f;
    glow.sizeOverLifetime.end = 1.6f;

    auto& flares = jet.addComponent<game::FlaresActivation>();
    flares.Flares = &burst;
    flares.Flares2 = &glow;
    auto& decoy = jet.addComponent<FlareDecoy>();
    decoy.flares = &flares;
    decoy.glow = &glow;
    return flares;
}

} // namespace content
