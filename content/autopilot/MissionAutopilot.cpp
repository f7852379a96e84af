/*
 * Makes one decision per frame in a fixed order of precedence: ads, outcome panel or offer, the
 * runway, then cruising or attacking. The branches that do not attack let go of the triggers
 * first, so no key stays down from an earlier frame. Aiming and shooting come from AttackAutopilot
 * and the take-off from TakeoffAutopilot; added here are the guided missile and a higher floor
 * over standing targets.
 */
#include "content/autopilot/MissionAutopilot.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/flight/JetController.h"
#include "game/mission/gui1.h"

namespace content {

namespace {
const char* const kOffers[] = {"Guided Missile Bundle", "Boost Bundle"};
} // namespace

bool MissionAutopilot::finished() const {
    const auto* hud = world().findObjectOfType<game::gui1>();
    if (!hud) return false;
    const auto* mc = hud->MC.get();
    const auto* mf = hud->MF.get();
    return (mc && mc->activeSelf()) || (mf && mf->activeSelf());
}

bool MissionAutopilot::closeAnyOffer() {
    if (closeOffer()) return true; // the missile offer: fly on with the gun
    for (const char* name : kOffers) {
        eng::GameObject* offer = world().find(name);
        if (!offer) continue;
        if (eng::Transform* close = offer->transform().find("Close"))
            if (!tapping()) tap(close->gameObject());
        return true;
    }
    return false;
}

bool MissionAutopilot::onTheGround() const {
    return game::JetFlags::Landed;
}

// The runway test: a steady roll down the centre line onto the green point.
void MissionAutopilot::rollToFinish() {
    if (auto* slider = jet()->Throtle.get()) slider->setValue(0.5f);
    steer(0, 0);
}

void MissionAutopilot::fireGuided(const eng::GameObject& target) {
    const eng::Transform& me = jet()->transform();
    const eng::Vec3 to = target.transform().position() - me.position();
    const float distance = glm::length(to);
    if (distance > guidedRange || distance < missileMinRange ||
        eng::math::angle(me.forward(), to) > guidedCone)
        return;
    eng::GameObject* button = world().find("Guided Fire");
    // There is no timer: an active button and a free finger decide how often this fires.
    if (button && button->activeInHierarchy() && !tapping()) tap(*button);
}

void MissionAutopilot::update() {
    // Comes before the early returns so that a tap begun earlier can still finish while an ad or
    // panel is up.
    releaseTap();
    if (ads_.step(world())) {
        holdFire();
        return;
    }
    game::JetController* j = jet();
    if (!j || finished() || closeAnyOffer()) {
        holdFire();
        return;
    }
    eng::GameObject* target = nearestEnemy();
    const float height = j->transform().position().y;
    // Low with the gear still down counts as taking off, so a target in sight does not break off
    // the climb.
    if (onTheGround() || (!j->LandngGearup && height < gearUpHeight * 2)) {
        holdFire();
        // At height 10, a target at 45 is rolled to, while one at 60 means taking off.
        if (target && target->transform().position().y < height + 40) {
            rollToFinish();
            return;
        }
        TakeoffAutopilot::update(); // full throttle, lift off, gear up
        return;
    }
    if (auto* slider = j->Throtle.get()) slider->setValue(throttle);
    raiseGearOnceUp(*j);
    if (!target) {
        holdFire();
        steer(0, holdHeight(height, cruiseHeight));
        return;
    }
    // A target that stands still stands on the ground: it is attacked from above and left
    // before the ground comes up.
    const eng::Vec3 at = target->transform().position();
    // Needs the same target on two frames running, so a newly picked one counts as moving at
    // first.
    const bool standing = target == lastTarget_ && glm::length(at - lastTargetAt_) < 0.01f;
    lastTarget_ = target;
    lastTargetAt_ = at;
    // A target at 80 lifts the floor to 220; one at 5 gives only 145, so the usual 150 stays.
    const float floor = standing ? std::max(floorHeight, at.y + groundClearance) : floorHeight;
    attack(*target, floor);
    fireGuided(*target);
}

} // namespace content
