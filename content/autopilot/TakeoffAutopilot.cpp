/*
 * Flies a jet from the runway to a circling height by working the throttle slider, the steering
 * input and the HUD's gear button. Each update first advances any tap in progress, then opens the
 * throttle and either centres the stick or steers by height. A tap spans several updates through
 * tapFrames_ and tapAt_, so releaseTap has to run every frame for the finger to come up.
 */
#include "content/autopilot/TakeoffAutopilot.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/JetController.h"
#include "game/flight/JetFlight.h"
#include "game/flight/KeepAboveGround.h"

namespace content {

namespace {
constexpr int kFinger = 90; // a pointer id of its own, apart from real fingers
} // namespace

game::JetController* TakeoffAutopilot::jet() const {
    eng::GameObject* player = world().findWithTag("Player");
    return player ? player->getComponent<game::JetController>() : nullptr;
}

void TakeoffAutopilot::steer(float horizontal, float vertical) {
    auto* in = eng::Input::of(world());
    if (!in) return;
    // Without a tilt sensor the stick steers in either mode, as it does for a player.
    if (game::JetFlags::tiltControl && in->hasAccelerometer()) {
        // The controller scales the calibrated tilt by 1.3.
        in->setAcceleration({horizontal / 1.3f, vertical / 1.3f, 0});
    } else {
        in->setVirtualAxis("Horizontal", horizontal);
        in->setVirtualAxis("Vertical", vertical);
    }
}

void TakeoffAutopilot::tap(eng::GameObject& button) {
    auto* ui = eng::UiSystem::of(world());
    auto* rect = button.getComponent<eng::RectTransform>();
    if (!ui || !rect) return;
    eng::Vec2 corners[4];
    rect->screenCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the button's centre.
    tapAt_ = (corners[0] + corners[2]) * 0.5f;
    ui->setPointer(kFinger, tapAt_, true);
    // Counted down by releaseTap: 3 to 2 keeps the finger down, 2 to 1 lifts it, 1 to 0 removes
    // the pointer.
    tapFrames_ = 3;
}

void TakeoffAutopilot::releaseTap() {
    auto* ui = eng::UiSystem::of(world());
    if (tapFrames_ == 0 || !ui) return;
    --tapFrames_;
    if (tapFrames_ == 1) ui->setPointer(kFinger, tapAt_, false); // finger up: the click
    if (tapFrames_ == 0) ui->removePointer(kFinger);
}

void TakeoffAutopilot::raiseGearOnceUp(game::JetController& j) {
    eng::GameObject* gearButton = j.LandGearButton.get();
    // Waiting for tapFrames_ to reach 0 keeps a running tap from being restarted; if the gear flag
    // is still unset afterwards, the button is tapped again.
    if (!j.LandngGearup && j.transform().position().y > gearUpHeight && tapFrames_ == 0 &&
        gearButton && gearButton->activeInHierarchy())
        tap(*gearButton);
}

float TakeoffAutopilot::holdHeight(float height, float target) {
    // With a target of 250, a height of 262 gives 0.2 forward; the climb limit of -0.6 is reached
    // 36 below the target, the descent limit 24 above it.
    return eng::math::clamp((height - target) / 60.0f, -0.6f, 0.4f);
}

float TakeoffAutopilot::groundAhead(float seconds) const {
    const game::JetController* j = jet();
    if (!j) return 0;
    const eng::Vec3 at = j->transform().position();
    const eng::Vec3 track = j->transform().forward() * game::flight::forwardTravel(j->sp, 1.0f);
    // Starting from 0 means ground below sea level counts as 0.
    float highest = 0;
    // Two seconds give five samples, at 0, 0.5, 1, 1.5 and 2.
    for (float t = 0; t <= seconds; t += 0.5f) {
        const eng::Vec3 p = at + track * t;
        highest = std::max(highest, game::groundHeightAt(world(), p.x, p.z).value_or(0.0f));
    }
    return highest;
}

void TakeoffAutopilot::update() {
    releaseTap();
    game::JetController* j = jet();
    if (!j) return;
    if (auto* throttle = j->Throtle.get()) throttle->setValue(throttle->maxValue());
    // Hands off the stick until the tilt has been calibrated, then fly.
    if (time().time < 1.5 || game::JetFlags::Landed) {
        steer(0, 0);
        return;
    }
    const float height = j->transform().position().y;
    raiseGearOnceUp(*j);
    // With a cruise height of 250 the turn begins above 200, while the jet is still climbing.
    const bool circling = height > cruiseHeight * 0.8f;
    steer(circling ? turn : 0.0f, holdHeight(height, cruiseHeight));
}

} // namespace content
