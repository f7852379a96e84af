#pragma once
// A particle system: emits particles from a cone or a sphere over time and in bursts, moves
// them under their own velocity and gravity, ages and fades them, and hands the live ones to
// the renderer through data(). Behaviours may read and rewrite live particles (an exhaust
// sets their velocities every frame). Simulates in game time; draws from the World's random
// generator, so a seeded run emits the same particles every time.

#include <vector>

#include "engine/anim/ParticleData.h"
#include "engine/core/Behaviour.h"

namespace eng {

enum class SimulationSpace { Local, World };
enum class ParticleShape { Cone, Sphere };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 30;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10; // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    ParticleShape type = ParticleShape::Cone;
    float angle = 25; // cone: degrees off the +z axis
    float radius = 1; // cone: base disc radius; sphere: radius
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Color start{1, 1, 1, 1}; // multiplies the start colour at birth ...
    Color end{1, 1, 1, 0};   // ... and at death
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    float start = 1; // factor on the start size at birth ...
    float end = 0;   // ... and at death
};

class ParticleSystem : public Behaviour {
public:
    // Gathered for drawing every frame: the World keeps a list of them.
    using WorldIndexKey = ParticleSystem;
    // Main settings (startSize, startSpeed ... apply to particles emitted from now on).
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0; // times 9.81 downwards
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ParticleEmission emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    BlendMode blend = BlendMode::Additive;
    TexturePtr texture;

    // Starts a cycle, or resumes a paused system.
    void play();
    // Freezes the particles where they are; play() resumes.
    void pause();
    void stop(ParticleStopBehavior how = ParticleStopBehavior::StopEmitting);
    void clear();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && data_.particles.empty(); }
    bool isEmitting() const { return playing_ && !cycleDone_; }
    // Seconds into the current cycle.
    float cycleTime() const { return static_cast<float>(cycleTime_); }

    // Emits n particles now, playing or not.
    void emit(int n);
    int particleCount() const { return static_cast<int>(data_.particles.size()); }
    // Live particles, in the system's space (see simulationSpace). Returns their count.
    int getParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (at most maxParticles).
    void setParticles(const std::vector<Particle>& particles);

    // Moves the simulation on by dt seconds (the frame does this in update).
    void simulate(float dt);

    const ParticleData& data() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // What a particle was born with, for the over-lifetime modules.
    struct Birth {
        float size;
        Color color;
    };
    void restartCycle();
    void ageAndMove(float dt);
    void emitOverCycle(float dt);
    void spawnOne();
    void applyLifetimeModules(std::size_t i);

    mutable ParticleData data_;
    std::vector<Birth> births_;
    bool playing_ = false;
    bool paused_ = false;
    bool cycleDone_ = false;
    double cycleTime_ = 0;
    double emitDebt_ = 0; // fractional particles owed by the rate
};

} // namespace eng
