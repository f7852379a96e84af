#include "content/autopilot/RailAutopilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/FlaresActivation.h"
#include "game/flight/JetController1.h"
#include "game/mission/gui.h"

namespace content {

namespace {
constexpr int kTapFinger = 91; // a pointer id of its own, apart from real fingers
const char* const kOffers[] = {"Missile Bundle", "Guided Missile Bundle", "Boost Bundle"};

eng::Vec2 centreOf(const eng::GameObject& button) {
    auto* rect = button.getComponent<eng::RectTransform>();
    if (!rect) return eng::Vec2(0.0f);
    eng::Vec2 corners[4];
    rect->screenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}
} // namespace

bool RailAutopilot::finished() const {
    const auto* hud = world().findObjectOfType<game::gui>();
    if (!hud) return false;
    const auto* mc = hud->MC.get();
    const auto* mf = hud->MF.get();
    return (mc && mc->activeSelf()) || (mf && mf->activeSelf());
}

void RailAutopilot::steer(float horizontal, float vertical) {
    if (auto* in = eng::Input::of(world())) {
        in->setVirtualAxis("Horizontal", horizontal);
        in->setVirtualAxis("Vertical", vertical);
    }
}

void RailAutopilot::tap(eng::GameObject& button) {
    auto* ui = eng::UiSystem::of(world());
    if (!ui) return;
    tapAt_ = centreOf(button);
    ui->setPointer(kTapFinger, tapAt_, true);
    tapFrames_ = 4;
}

void RailAutopilot::releaseTap() {
    auto* ui = eng::UiSystem::of(world());
    if (tapFrames_ == 0 || !ui) return;
    --tapFrames_;
    if (tapFrames_ == 2) ui->setPointer(kTapFinger, tapAt_, false); // finger up: the click
    if (tapFrames_ == 1) ui->removePointer(kTapFinger);
    // A frame with the finger gone before the next tap: a press queued in the frame the
    // finger leaves would go with it.
}

void RailAutopilot::hold(Finger& finger, bool down) {
    auto* ui = eng::UiSystem::of(world());
    if (!ui || down == finger.held) return;
    if (down) {
        eng::GameObject* button = world().find(finger.button);
        if (!button || !button->activeInHierarchy()) return;
        finger.at = centreOf(*button);
        ui->setPointer(finger.id, finger.at, true);
    } else {
        ui->setPointer(finger.id, finger.at, false);
        ui->removePointer(finger.id);
    }
    finger.held = down;
}

// A missile gets through while the target's flares are spent; one missile at a time draws
// them out.
bool RailAutopilot::missileWindow(const eng::GameObject& target) const {
    if (const auto* flares = target.getComponent<game::FlaresActivation>(); flares && flares->emit)
        return true;
    return world().findGameObjectsWithTag("missile").empty();
}

bool RailAutopilot::closeAnyOffer() {
    for (const char* name : kOffers) {
        eng::GameObject* offer = world().find(name);
        if (!offer) continue;
        if (eng::Transform* close = offer->transform().find("Close"))
            if (tapFrames_ == 0) tap(close->gameObject());
        // The pods are empty: the gun from now on. No boost left: no more boosting.
        if (std::string_view(name) == "Missile Bundle") gunPicked_ = false;
        if (std::string_view(name) == "Boost Bundle") boostSpent_ = true;
        return true;
    }
    return false;
}

void RailAutopilot::update() {
    releaseTap();
    eng::GameObject* player = world().findWithTag("Player");
    eng::GameObject* target = world().findWithTag("EnemyJet");
    if (!player || !target || finished() || closeAnyOffer()) {
        hold(fire_, false);
        hold(boost_, false);
        steer(0, 0);
        return;
    }
    if (!missilesPicked_ && tapFrames_ == 0) {
        if (eng::GameObject* select = world().find("Missile Select")) tap(*select);
        missilesPicked_ = true;
        return;
    }
    if (!gunPicked_ && tapFrames_ == 0) {
        if (eng::GameObject* select = world().find("Gun Select")) tap(*select);
        gunPicked_ = true;
        gunNow_ = true;
        return;
    }
    // Where the target is against the jet, in the rig's space the jet slides in.
    eng::Transform& jet = player->transform();
    eng::Transform* rig = jet.parent();
    if (!rig) return;
    const eng::Vec3 seen = rig->inverseTransformPoint(target->transform().position());
    // Rounds take a while to get there: aim where the jinking target will be by then.
    const float dt = time().deltaTime;
    const eng::Vec3 drift = hadTarget_ && dt > 0 ? (seen - lastSeen_) / dt : eng::Vec3(0.0f);
    lastSeen_ = seen;
    hadTarget_ = true;
    const float flight = std::max(seen.z, 0.0f) / roundSpeed;
    const eng::Vec3 at{seen.x + drift.x * flight, seen.y + drift.y * flight, seen.z};
    const eng::Vec3 me = jet.localPosition();
    const eng::Vec2 off{at.x - me.x, at.y - me.y};
    // A positive vertical stick slides the jet down.
    // The stick pitches the nose as the jet climbs or sinks, and the rounds fly where the nose
    // points: only a touch of it up or down, none close to the line or against the box's floor
    // or ceiling, so the nose stays near level.
    const auto* rail = player->getComponent<game::JetController1>();
    const bool floor = rail && me.y <= rail->LowerY + 0.5f && off.y < 0;
    const bool ceiling = rail && me.y >= rail->UpperY - 0.5f && off.y > 0;
    const float vertical = std::abs(off.y) < 0.8f || floor || ceiling
                               ? 0.0f
                               : eng::math::clamp(off.y / 25.0f, -0.35f, 0.35f);
    steer(std::abs(off.x) < 1.0f ? 0.0f : eng::math::clamp(off.x / 8.0f, -1.0f, 1.0f), -vertical);
    const bool ahead = at.z > me.z;
    hold(fire_, ahead && glm::length(off) < lineUp * 3 && (gunNow_ || missileWindow(*target)));
    hold(boost_, !boostSpent_ && ahead && at.z - me.z > boostBeyond);

    if (ahead && time().time - lastGuided_ > guidedEvery && tapFrames_ == 0) {
        eng::GameObject* guided = world().find("Guided Fire");
        if (guided && guided->activeInHierarchy()) tap(*guided);
        lastGuided_ = time().time;
    }
}

} // namespace content
