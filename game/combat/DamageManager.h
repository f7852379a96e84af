#pragma once
// Hit points of a jet or target, and what happens when they run out. Starts at 100; the HUD's
// health bar and the damage smoke read it. Everything that hurts an object goes through
// ApplyDamage: projectiles, explosions and the player jet's own crashes.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace game {

class DamageManager : public eng::Behaviour {
public:
    // One is played at random at the object on every hit it takes (may be empty).
    std::vector<eng::AudioClipPtr> HitSound;
    // Left where the object dies, carrying on with its velocity (explosion, wreck).
    eng::Prefab Effect;
    int HP = 100;

    // Cash paid for every enemy jet shot down.
    static constexpr int KillReward = 1000;

    // Takes `amount` off the hit points; the object dies once they reach 0, after its death
    // handlers have been told. `killer` is whoever fired (may be null). Hits on an object that
    // has already died change nothing.
    void ApplyDamage(int amount, eng::GameObject* killer);

private:
    void playHitSound();
    void Dead();
    void leaveEffect();
    void rewardKill();
};

} // namespace game
