#pragma once
// The game's projectiles and what they leave behind: gun rounds with glowing tracers, missiles
// with a smoke trail that blow up with area damage, the fireball and the debris it throws.
// Launchers take these as their templates; the level builders tune the per-weapon values.

#include <string>

#include "engine/core/World.h"

namespace eng {
class ParticleSystem;
}

namespace content {

// A one-shot puff on `g`: `count` particles at once, flying out of a 1 m ball at `speed`,
// growing and fading over `life` seconds.
eng::ParticleSystem& burst(eng::GameObject& g, int count, float speed, float size,
                           const eng::Color& colour, float life);

struct RoundSpec {
    int damage = 10;
    float speed = 600;
    float lifetime = 2;        // whole seconds
    float tracerWidth = 0.25f;
    float tracerTime = 0.06f;  // how long the glowing streak behind it is, in seconds
    bool flak = false;         // bursts into a puff of flak somewhere along its last half
    bool playerShot = false;   // the player's own: shows the HUD's hit or miss picture
};
// A gun round: flies straight at 600 m/s for 2 s, hurts what it touches by 10.
// The player's own shots (`playerShot`) also show the HUD's hit or miss picture.
eng::Prefab gunBulletPrefab(bool playerShot = false);
eng::Prefab roundPrefab(const RoundSpec& spec);

struct MissileSpec {
    int damage = 60;
    float radius = 20;   // blast radius
    float damping = 3;   // how hard it turns after its target
    std::string seeks{}; // a tag it searches for by itself once launched (empty: none)
    // Flares react only to missiles tagged "missile": the enemy's own are tagged otherwise.
    std::string tag = "missile";
    bool playerShot = false;
};
// A homing missile tagged "missile" (flares react to it): explodes on contact or at the end of
// its life, 60 damage in a 20 m radius.
eng::Prefab missilePrefab(bool playerShot = false);
eng::Prefab missilePrefab(const MissileSpec& spec);
// A dark puff of flak with a flash at its heart.
eng::Prefab flakBurstPrefab();
// A bomb that falls from its rack and bursts where it lands, wrecking crates tagged "cub".
eng::Prefab bombPrefab();
// The small blast a bomb leaves: a flash, a puff of smoke and a push.
eng::Prefab miniExplosionPrefab();
// The fireball: flash, smoke, a bang, a push on nearby bodies and a shower of debris.
eng::Prefab explosionPrefab();
// One tumbling piece of wreckage.
eng::Prefab debrisPrefab();
// The flash at the muzzle of a gun or the tail of a missile leaving its rail.
eng::Prefab muzzleFlashPrefab(float size = 0.8f);

} // namespace content
