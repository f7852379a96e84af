/*
 * Runs particle systems for a fixed number of frames and compares particle counts, positions,
 * sizes and colours with values worked out by hand. A helper configures each system before it
 * wakes, and the frames then emit, move and age the particles. Tests read particles as copies
 * through getParticles, and a change to a copy takes effect only once it is handed back with
 * setParticles. A particle emitted during a frame has age 0 at the end of it, while one made by
 * emit before a frame is aged by that frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// A system built like a scene builder does: fields first, then awake and enable.
template <class Setup> ParticleSystem& makeSystem(World& world, Setup&& setup) {
    // Lives until the function returns, so setup writes its fields before the system wakes and the
    // caller receives it awake.
    BuildScope scope(world);
    auto& obj = world.createObject("effect");
    auto& ps = obj.addComponent<ParticleSystem>();
    setup(ps);
    return ps;
}

} // namespace

TEST(ParticleSystem, EmissionCountsOverTime) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        bool looping;
        float duration;
        int frames;
        int expected;
    };
    // Expected counts are rate times time plus bursts. The looped case runs 0.9 s over cycles of
    // 0.5 s, so bursts at 0 and 0.5 give 2 * 4 = 8, and stopping at nine frames keeps a third
    // burst out.
    const Case cases[] = {
        {"rate 10/s for 1 s", 10, {}, 1000, true, 5, 10, 10},
        {"rate 25/s for 0.4 s", 25, {}, 1000, true, 5, 4, 10},
        {"burst at start and at 0.5 s", 0, {{0, 30}, {0.5f, 5}}, 1000, true, 5, 10, 35},
        {"bursts repeat each looped cycle", 0, {{0, 4}}, 1000, true, 0.5f, 9, 8},
        {"cap", 100, {}, 12, true, 5, 10, 12},
        {"non-looping stops at its duration", 10, {}, 1000, false, 0.5f, 10, 5},
    };
    for (const Case& k : cases) {
        World world;
        auto& ps = makeSystem(world, [&](ParticleSystem& p) {
            p.emission.rateOverTime = k.rate;
            p.emission.bursts = k.bursts;
            p.maxParticles = k.maxParticles;
            p.looping = k.looping;
            p.duration = k.duration;
            // Far longer than any run here, so no particle dies and the live count equals the
            // number emitted.
            p.startLifetime = 100;
        });
        world.run(k.frames, 0.1);
        EXPECT_EQ(ps.particleCount(), k.expected) << k.what;
    }
}

TEST(ParticleSystem, SameSeedSameParticlesOtherSeedOthers) {
    auto runWith = [](std::uint64_t seed) {
        // A new world for each run, so the seed is the only thing that differs between runs.
        World world({}, WorldOptions{.seed = seed});
        auto& ps = makeSystem(world, [](ParticleSystem& p) {
            p.shape.type = ParticleShape::Sphere;
            p.shape.radius = 2;
            p.emission.rateOverTime = 50;
        });
        world.run(5, 0.1);
        std::vector<Particle> out;
        ps.getParticles(out);
        std::vector<float> xs;
        for (const Particle& p : out)
            xs.push_back(p.position.x + p.velocity.y);
        return xs;
    };
    EXPECT_EQ(runWith(7), runWith(7));
    EXPECT_NE(runWith(7), runWith(8));
}

TEST(ParticleSystem, ParticlesDieAtTheirLifetimeAndAFinishedCycleStopsThenPlayRestarts) {
    World world;
    auto& ps = makeSystem(world, [](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.3f;
        p.startLifetime = 0.45f;
        p.emission.rateOverTime = 0;
        p.emission.bursts = {{0, 6}};
        p.sizeOverLifetime = {true, 1, 0};
        p.startSize = 2;
    });
    world.run(3, 0.1);
    EXPECT_EQ(ps.particleCount(), 6);
    std::vector<Particle> out;
    ps.getParticles(out);
    // Size falls linearly from 2 to 0 over the lifetime: 2 * (1 - 0.444) is about 1.11.
    EXPECT_NEAR(out[0].size, 2 * (1 - 0.2f / 0.45f), 1e-4f); // born in frame 1, aged 0.2 s
    world.frame(0.1);
    EXPECT_TRUE(ps.isPlaying()); // cycle over, particles still alive
    // Six frames in, the particles are 0.5 s old, past their 0.45 s. Only when the last one is
    // gone does the system count as stopped.
    world.run(2, 0.1);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());

    ps.play();
    world.frame(0.1);
    // The burst at time 0 fires again, so play restarted the cycle from its beginning.
    EXPECT_EQ(ps.particleCount(), 6);
}

TEST(ParticleSystem, PauseFreezesParticlesAndPlayResumes) {
    World world;
    auto& ps = makeSystem(world, [](ParticleSystem& p) {
        p.emission.rateOverTime = 10;
        p.startLifetime = 100;
    });
    world.run(5, 0.1);
    std::vector<Particle> before, after;
    ps.getParticles(before);
    ps.pause();
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    world.run(10, 0.1);
    ps.getParticles(after);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].position, before[0].position);
    ps.play();
    world.run(5, 0.1);
    // Five particles from before the pause and five after it: the paused second emitted nothing
    // and was not made up for later.
    EXPECT_EQ(ps.particleCount(), 10);
}

// What the exhaust does late in every frame: every live particle's velocity := (0, 0, -12 t) in
// the system's space, on a jet that is turned and moved in the world.
TEST(ParticleSystem, VelocitiesSetInTheSystemsSpaceMoveParticlesThere) {
    // Both spaces expect the same numbers, because positions and velocities are read and written
    // in the space the system simulates in. The object's offset and 90 degree turn would show up
    // if the two were mixed.
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        World world;
        auto& ps = makeSystem(world, [&](ParticleSystem& p) {
            p.simulationSpace = space;
            p.emission.rateOverTime = 0;
            p.startLifetime = 100;
            p.startSpeed = 3;
        });
        ps.transform().setPosition({100, 50, 0});
        ps.transform().setEulerAngles({0, 90, 0});
        ps.emit(4);
        ASSERT_EQ(ps.particleCount(), 4);
        if (space == SimulationSpace::World) {
            // Born at the system's place in the world, not at the origin.
            EXPECT_NEAR(ps.data().particles[0].position.x, 100, 1.5f);
        }
        EXPECT_EQ(ps.data().worldSpace, space == SimulationSpace::World);

        std::vector<Particle> live;
        ps.getParticles(live);
        // Copied out now, because the second getParticles refills the same vector.
        const Vec3 start = live[0].position;
        for (Particle& p : live)
            p.velocity = {0, 0, -12 * 0.5f};
        ps.setParticles(live);
        world.frame(0.5);
        ps.getParticles(live);
        // The 0.5 s frame is cut to 1/3 s, so a velocity of -6 moves the particle by -2.
        EXPECT_NEAR(live[0].position.z - start.z, -6 * 1.0f / 3.0f, 1e-4f); // 1/3 s step cap
        EXPECT_NEAR(live[0].position.x, start.x, 1e-4f);
    }
}

TEST(ParticleSystem, ColourOverLifetimeTintsFromBirthColour) {
    World world;
    auto& ps = makeSystem(world, [](ParticleSystem& p) {
        p.emission.rateOverTime = 0;
        p.startLifetime = 1;
        p.startColor = {1, 0.5f, 0, 1};
        p.colorOverLifetime = {true, {1, 1, 1, 1}, {1, 1, 1, 0}};
    });
    ps.emit(1);
    // Emitted before the first frame, so the particle ages in all three: 0.75 s of a 1 s life
    // leaves an alpha of 0.25. Frames of 0.25 s stay below the 1/3 s cap.
    world.run(3, 0.25);
    const Color c = ps.data().particles.at(0).color;
    // The gradient is multiplied by the birth colour, so a white tint leaves green at 0.5.
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.25f, 1e-4f);
}
