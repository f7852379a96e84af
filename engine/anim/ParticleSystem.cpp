/*
 * Emits, ages and moves particles, one simulate() step per frame. Each step first ages and moves
 * the live particles, then runs the emission cycle, so new ones stay at age 0 until the next step.
 * births_ runs parallel to data_.particles, and code that adds, drops or reorders particles must
 * do the same to both. Stopping only ends emission: leftover particles keep ageing unless they are
 * cleared.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
// Shorter cycles would make the emission loop spin; nobody authors an effect that short.
constexpr double kMinCycle = 0.05;

Color tint(const Color& c, const Color& f) {
    return {c.r * f.r, c.g * f.g, c.b * f.b, c.a * f.a};
}
Color mixColor(const Color& a, const Color& b, float u) {
    return {math::lerp(a.r, b.r, u), math::lerp(a.g, b.g, u), math::lerp(a.b, b.b, u),
            math::lerp(a.a, b.a, u)};
}
} // namespace

// ---- control --------------------------------------------------------------------------------

void ParticleSystem::play() {
    if (paused_) {
        paused_ = false;
        // Resumes mid-cycle. A system that was stopped and then paused with particles left goes on
        // to start a new cycle.
        if (playing_) return;
    }
    // Calling play() while emitting changes nothing, but a finished cycle whose particles are
    // still fading starts over and keeps them.
    if (playing_ && !cycleDone_) return;
    restartCycle();
    playing_ = true;
}

void ParticleSystem::pause() {
    // With nothing to freeze the call is ignored, so an empty stopped system still reports
    // isStopped().
    if (playing_ || !data_.particles.empty()) paused_ = true;
}

void ParticleSystem::stop(ParticleStopBehavior how) {
    playing_ = false;
    paused_ = false;
    cycleDone_ = true;
    if (how == ParticleStopBehavior::StopEmittingAndClear) clear();
}

void ParticleSystem::clear() {
    data_.particles.clear();
    births_.clear();
}

void ParticleSystem::restartCycle() {
    cycleTime_ = 0;
    emitDebt_ = 0;
    cycleDone_ = false;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    // A hidden effect starts afresh when it is shown again.
    stop(ParticleStopBehavior::StopEmittingAndClear);
}

// ---- particles ------------------------------------------------------------------------------

void ParticleSystem::emit(int n) {
    // Particles over the cap are dropped, not queued for later.
    for (int i = 0; i < n && particleCount() < maxParticles; ++i)
        spawnOne();
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    out = data_.particles;
    return particleCount();
}

// Births are matched by index, so pass particles in the order getParticles gave them; otherwise
// the over-lifetime modules scale from another particle's start values.
void ParticleSystem::setParticles(const std::vector<Particle>& particles) {
    const std::size_t n =
        std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    data_.particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
    // Particles that are new to the system count as born with what they were given.
    for (std::size_t i = births_.size(); i < n; ++i)
        births_.push_back({data_.particles[i].size, data_.particles[i].color});
    births_.resize(n);
}

void ParticleSystem::spawnOne() {
    // The number and order of draws below shape a seeded run; changing them changes every later
    // particle.
    Random& rng = random();
    Vec3 pos{0.0f};
    Vec3 dir{0, 0, 1};
    if (shape.type == ParticleShape::Cone) {
        const Vec2 disc = rng.insideUnitCircle() * shape.radius;
        pos = {disc.x, disc.y, 0};
        // Uniform over the spherical cap of the cone's opening angle.
        const float open = glm::radians(math::clamp(shape.angle, 0.0f, 90.0f));
        // Equal steps in cosine cover equal areas of the cap, while equal steps in angle would
        // crowd the axis. With a 60 degree opening, a draw of 0.5 gives cosT = 0.75, about 41
        // degrees off axis.
        const float cosT = math::lerp(1.0f, std::cos(open), rng.value());
        const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = glm::two_pi<float>() * rng.value();
        dir = {sinT * std::cos(phi), sinT * std::sin(phi), cosT};
    } else {
        pos = rng.insideUnitSphere() * shape.radius;
        // A point at the centre has no direction to normalize, which is the normal case for radius
        // 0, so a random one is drawn.
        dir = glm::length(pos) > math::Epsilon ? glm::normalize(pos) : rng.onUnitSphere();
    }
    if (simulationSpace == SimulationSpace::World) {
        pos = transform().transformPoint(pos);
        dir = transform().transformDirection(dir);
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * startSpeed;
    p.size = startSize;
    p.color = startColor;
    p.lifetime = startLifetime;
    data_.particles.push_back(p);
    births_.push_back({startSize, startColor});
    // Gives the particle its birth colour and size factors before it is first drawn; its births_
    // entry must already exist.
    applyLifetimeModules(data_.particles.size() - 1);
}

void ParticleSystem::applyLifetimeModules(std::size_t i) {
    Particle& p = data_.particles[i];
    // Values are worked out from the birth values each time, so factors don't compound: size 2
    // shrinking from 1 to 0 is 1.5 at age 1 of 4. A lifetime of 0 counts as fully aged.
    const float u = p.lifetime > 0 ? math::clamp01(p.age / p.lifetime) : 1.0f;
    if (colorOverLifetime.enabled)
        p.color =
            tint(births_[i].color, mixColor(colorOverLifetime.start, colorOverLifetime.end, u));
    if (sizeOverLifetime.enabled)
        p.size = births_[i].size * math::lerp(sizeOverLifetime.start, sizeOverLifetime.end, u);
}

// ---- simulation -----------------------------------------------------------------------------

void ParticleSystem::ageAndMove(float dt) {
    Vec3 gravity{0, -kGravity * gravityModifier, 0};
    // Local particles move in the system's axes, so world down is turned into them; otherwise
    // gravity would tilt with the object.
    if (simulationSpace == SimulationSpace::Local)
        gravity = transform().inverseTransformDirection(gravity);
    auto& ps = data_.particles;
    // Survivors slide down over the dead ones in place and keep their order. The birth entry moves
    // before the modules run, since they read it at the new index.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        Particle p = ps[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ps[kept] = p;
        births_[kept] = births_[i];
        applyLifetimeModules(kept);
        ++kept;
    }
    ps.resize(kept);
    births_.resize(kept);
}

void ParticleSystem::emitOverCycle(float dt) {
    const double cycle = std::max(static_cast<double>(duration), kMinCycle);
    double remaining = dt;
    // Splits the step at cycle ends. At 0.8 s of a 1 s looping cycle, a 0.5 s step runs 0.2 s,
    // wraps, then runs 0.3 s.
    while (remaining > 0 && !cycleDone_) {
        const double toEnd = cycle - cycleTime_;
        const bool reachesEnd = remaining >= toEnd;
        const double seg = reachesEnd ? toEnd : remaining;
        if (emission.enabled) {
            // The window includes its start but not its end, so a burst on the border of two steps
            // fires once. A burst timed at or after the cycle's end doesn't fire.
            for (const ParticleBurst& b : emission.bursts)
                if (b.time >= cycleTime_ && b.time < cycleTime_ + seg) emit(b.count);
            // Fractions carry over: 10 per second at 0.016 s adds 0.16 a step, so the seventh step
            // reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += static_cast<double>(emission.rateOverTime) * seg;
            // The small slack keeps 10/s x 0.1 s from rounding down to nothing.
            const double whole = std::floor(emitDebt_ + 1e-9);
            // The slack can round up past the debt, which would leave it slightly negative.
            emitDebt_ = std::max(0.0, emitDebt_ - whole);
            emit(static_cast<int>(whole));
        }
        cycleTime_ += seg;
        remaining -= seg;
        if (reachesEnd) {
            if (looping)
                cycleTime_ = 0;
            else
                cycleDone_ = true;
        }
    }
}

void ParticleSystem::simulate(float dt) {
    if (paused_ || dt <= 0) return;
    ageAndMove(dt);
    if (playing_ && !cycleDone_) emitOverCycle(dt);
    // A finished cycle keeps the system playing until its last particle dies.
    if (playing_ && cycleDone_ && data_.particles.empty()) playing_ = false;
}

void ParticleSystem::update() {
    simulate(time().deltaTime);
}

const ParticleData& ParticleSystem::data() const {
    data_.worldSpace = simulationSpace == SimulationSpace::World;
    data_.blend = blend;
    data_.texture = texture;
    return data_;
}

} // namespace eng
