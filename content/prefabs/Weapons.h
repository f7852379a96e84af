#pragma once
// The game's projectiles and what they leave behind: gun rounds with glowing tracers, missiles
// with a smoke trail that blow up with area damage, the fireball and the debris it throws.
// Launchers take these as their templates; the level builders tune the per-weapon values.

#include "engine/core/World.h"

namespace content {

// A gun round: flies straight at 600 m/s for 2 s, hurts what it touches by 10.
eng::Prefab gunBulletPrefab();
// A homing missile tagged "missile" (flares react to it): explodes on contact or at the end of
// its life, 60 damage in a 20 m radius.
eng::Prefab missilePrefab();
// The fireball: flash, smoke, a bang, a push on nearby bodies and a shower of debris.
eng::Prefab explosionPrefab();
// One tumbling piece of wreckage.
eng::Prefab debrisPrefab();
// The flash at the muzzle of a gun or the tail of a missile leaving its rail.
eng::Prefab muzzleFlashPrefab();

} // namespace content
