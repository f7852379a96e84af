#include "content/autopilot/MissionAutopilot.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/flight/JetController.h"
#include "game/mission/gui1.h"

namespace content {

namespace {
const char* const kOffers[] = {"Missile Bundle", "Guided Missile Bundle", "Boost Bundle"};
} // namespace

bool MissionAutopilot::finished() const {
    const auto* hud = world().findObjectOfType<game::gui1>();
    if (!hud) return false;
    const auto* mc = hud->MC.get();
    const auto* mf = hud->MF.get();
    return (mc && mc->activeSelf()) || (mf && mf->activeSelf());
}

bool MissionAutopilot::closeAnyOffer() {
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
    if (glm::length(to) > guidedRange || eng::math::angle(me.forward(), to) > guidedCone) return;
    eng::GameObject* button = world().find("Guided Fire");
    if (button && button->activeInHierarchy() && !tapping()) tap(*button);
}

void MissionAutopilot::update() {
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
    if (onTheGround() || (!j->LandngGearup && height < gearUpHeight * 2)) {
        holdFire();
        if (target && target->transform().position().y < height + 40) {
            rollToFinish();
            return;
        }
        TakeoffAutopilot::update(); // full throttle, lift off, gear up
        return;
    }
    if (auto* slider = j->Throtle.get()) slider->setValue(throttle);
    if (!target) {
        holdFire();
        steer(0, holdHeight(height, cruiseHeight));
        return;
    }
    // A target on the ground is attacked from above and left before the ground comes up.
    const float floor = std::max(floorHeight, target->transform().position().y + groundClearance);
    attack(*target, floor);
    fireGuided(*target);
}

} // namespace content
