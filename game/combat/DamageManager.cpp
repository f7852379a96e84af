#include "game/combat/DamageManager.h"

#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/DeathHandler.h"
#include "game/mission/CommandSounds.h"
#include "game/state/StoredRules.h"

namespace game {

void DamageManager::ApplyDamage(int amount, eng::GameObject* killer) {
    // Once dead the object only waits for the end of the frame to go; a second bullet in that
    // frame must not pay the kill or leave a second wreck.
    if (HP <= 0) return;
    playHitSound();
    HP -= amount;
    if (HP > 0) return;
    for (DeathHandler* handler : gameObject().getComponents<DeathHandler>()) handler->onDeath(killer);
    Dead();
}

void DamageManager::playHitSound() {
    if (HitSound.empty()) return;
    const int pick = random().rangeExclusive(0, static_cast<int>(HitSound.size()));
    eng::playClipAtPoint(world(), HitSound[static_cast<std::size_t>(pick)],
                         transform().position());
}

void DamageManager::Dead() {
    leaveEffect();
    if (compareTag("EnemyJet")) rewardKill();
    world().destroy(gameObject());
}

void DamageManager::leaveEffect() {
    if (!Effect) return;
    eng::GameObject& wreck =
        world().instantiate(Effect, transform().position(), transform().rotation());
    auto* body = getComponent<eng::RigidBody>();
    auto* wreckBody = wreck.getComponent<eng::RigidBody>();
    if (body && wreckBody) wreckBody->setVelocity(body->velocity());
}

void DamageManager::rewardKill() {
    // The draw comes first so the radio's choice does not depend on whether a radio exists.
    const bool nice = random().rangeInclusive(0, 1) == 1;
    stored::addCash(settings(), KillReward);
    CommandSounds* radio = CommandSounds::find(world());
    if (!radio) return;
    if (nice)
        radio->NicShot();
    else
        radio->TargetDestroyed();
}

} // namespace game
