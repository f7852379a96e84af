#pragma once
// The game's projectiles and what they leave behind: gun rounds with glowing tracers, missiles
// with a smoke trail that blow up with area damage, the fireball and the debris it throws.
// Launchers take these as their templates; the level builders tune the per-weapon values.

#include "engine/core/World.h"

namespace eng {
class ParticleSystem;
}

namespace content {

// A one-shot puff on `g`: `count` particles at once, flying out of a 1 m ball at `speed`,
// growing and fading over `life` seconds.
eng::ParticleSystem& burst(eng::GameObject& g, int count, float speed, float size,
                           const eng::Color& colour, float life);

// A gun round: flies straight at 600 m/s for 2 s, hurts what it touches by 10.
// The player's own shots (`playerShot`) also show the HUD's hit or miss picture.
eng::Prefab gunBulletPrefab(bool playerShot = false);
// A homing missile tagged "missile" (flares react to it): explodes on contact or at the end of
// its life, 60 damage in a 20 m radius.
eng::Prefab missilePrefab(bool playerShot = false);
// The fireball: flash, smoke, a bang, a push on nearby bodies and a shower of debris.
eng::Prefab explosionPrefab();
// One tumbling piece of wreckage.
eng::Prefab debrisPrefab();
// The flash at the muzzle of a gun or the tail of a missile leaving its rail.
eng::Prefab muzzleFlashPrefab();

} // namespace content
