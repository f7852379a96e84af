/*
 * onCollisionEnter sorts each contact point by the jet collider that touched, body or tyres, and
 * gathers the verdicts before it calls takeHit. tyreTouch also records a slow touchdown in chk and
 * pchk, which lateUpdate clears once the jet has climbed, ready for the next landing.
 */
#include "game/combat/FlightOnHit1.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/combat/DamageManager.h"
#include "game/flight/JetController.h"

namespace game {

void FlightOnHit1::start() {
    ZR_INVOKE(stchkon, 2.0f);
}

void FlightOnHit1::stchkon() {
    standChk = true;
}

void FlightOnHit1::lateUpdate() {
    // This is world height, not height above the ground below. Until it is passed, chk stays set,
    // which lets a take-off run gain speed without counting as a crash.
    if (transform().position().y > AirborneHeight) {
        chk = false;
        pchk = false;
    }
}

void FlightOnHit1::onCollisionEnter(const eng::Collision& collision) {
    bool harmful = false;
    for (const eng::ContactPoint& contact : collision.contacts) {
        if (!contact.thisCollider || !contact.otherCollider) continue;
        // Both calls stand left of the ||, so they run even when an earlier point was harmful;
        // their changes to Landed and chk would otherwise be skipped.
        if (contact.thisCollider->compareTag("Player") && collision.gameObject)
            harmful = bodyTouch(*collision.gameObject) || harmful;
        else if (contact.thisCollider->compareTag("Tires"))
            harmful = tyreTouch(contact) || harmful;
    }
    if (harmful) takeHit(collision.gameObject);
}

bool FlightOnHit1::bodyTouch(const eng::GameObject& other) {
    bool hurt = false;
    for (const std::string& tag : Tag) {
        if (!other.compareTag(tag)) continue;
        JetFlags::Landed = false;
        eng::log::debug("BodyTouch");
        hurt = true;
    }
    return hurt;
}

// On the runway, 250 lands unhurt, and 320 hurts if chk is clear. At 320 with chk set, or at
// exactly 300, the speed test changes nothing. Without a JetController only the runway test
// counts.
bool FlightOnHit1::tyreTouch(const eng::ContactPoint& contact) {
    bool hurt = false;
    if (!contact.otherCollider->compareTag("runway")) {
        JetFlags::Landed = false;
        eng::log::debug("notrunway");
        hurt = true;
    }
    auto* jet = getComponent<JetController>();
    if (!jet) return hurt;
    // The slow case comes after the runway test, so wheels on grass below touchdown speed both
    // hurt and leave the jet standing.
    if (jet->sp < TouchdownSpeed) {
        JetFlags::Landed = true;
        chk = true;
        if (!pchk) touchdownEffects();
    } else if (jet->sp > TouchdownSpeed && !chk) {
        JetFlags::Landed = false;
        hurt = true;
    }
    return hurt;
}

void FlightOnHit1::touchdownEffects() {
    // Only the screech waits for standChk. A touchdown before that still plays the particles and
    // sets pchk, so this landing stays without a screech.
    if (standChk && TyreCreekSound) TyreCreekSound->play();
    if (f1) f1->play();
    if (f2) f2->play();
    pchk = true;
}

void FlightOnHit1::takeHit(eng::GameObject* other) {
    if (!SoundOnHit.empty()) {
        const int pick = random().rangeExclusive(0, static_cast<int>(SoundOnHit.size()));
        eng::playClipAtPoint(world(), SoundOnHit[static_cast<std::size_t>(pick)],
                             transform().position());
    }
    // Looked up after the sound, so a jet without a DamageManager is still heard to crash but
    // loses nothing.
    auto* damage = getComponent<DamageManager>();
    if (!damage) return;
    damage->ApplyDamage(Damage, other);
    eng::log::debug("in flightonhit1 other game object: " + (other ? other->name() : std::string()));
}

} // namespace game
