#pragma once
// The afterburner glow: short-lived additive puffs streaming back from a nozzle.

namespace eng {
class GameObject;
class ParticleSystem;
} // namespace eng

namespace content {

eng::ParticleSystem& addExhaustFlame(eng::GameObject& nozzle);

} // namespace content
