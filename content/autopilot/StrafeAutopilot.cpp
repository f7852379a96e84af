#include "content/autopilot/StrafeAutopilot.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/flight/JetController.h"

namespace content {

// The gun least off the nose among those far enough for a run in; the nearest when none is.
eng::GameObject* StrafeAutopilot::gunAhead() const {
    const eng::Transform& me = jet()->transform();
    eng::GameObject *best = nullptr, *nearest = nullptr;
    float bestAngle = 1e30f, nearestDistance = 1e30f;
    for (eng::GameObject* e : world().findGameObjectsWithTag("Enemy")) {
        if (e->name() != "AA Gun") continue;
        const eng::Vec3 to = e->transform().position() - me.position();
        const float d = glm::length(to), a = eng::math::angle(me.forward(), to);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = e;
        }
        if (d > runIn && a < bestAngle) {
            bestAngle = a;
            best = e;
        }
    }
    return best ? best : nearest;
}

void StrafeAutopilot::update() {
    game::JetController* j = jet();
    if (!j || time().time < huntFor) {
        AttackAutopilot::update();
        return;
    }
    releaseTap();
    if (closeOffer()) return;
    // A gun passed (behind us or under us) makes way for the next run.
    if (eng::GameObject* g = gun_.get()) {
        const eng::Vec3 to = g->transform().position() - j->transform().position();
        if (glm::dot(to, j->transform().forward()) < 100) gun_.reset();
    }
    if (!gun_) {
        gun_ = gunAhead();
        if (eng::GameObject* g = gun_.get()) {
            eng::Vec3 run = g->transform().position() - j->transform().position();
            run.y = 0;
            // To the left of the run: seen from above, +y cross the run direction.
            beside_ = eng::math::normalizeSafe(glm::cross(run, eng::Vec3(0, 1, 0))) * passBeside;
        }
    }
    eng::GameObject* gun = gun_.get();
    if (!gun) {
        AttackAutopilot::update();
        return;
    }
    if (!aim_) aim_ = &world().createObject("Strafe Aim");
    aim_->transform().setPosition(gun->transform().position() + beside_ + eng::Vec3(0, passHeight, 0));
    if (auto* slider = j->Throtle.get()) slider->setValue(throttle);
    attack(*aim_, gun->transform().position().y + passHeight * 0.6f);
}

} // namespace content
