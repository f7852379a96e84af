#include "content/autopilot/RailAutopilot.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/gui.h"

namespace content {

namespace {
constexpr int kTapFinger = 91;  // pointer ids of their own, apart from real fingers
constexpr int kFireFinger = 92;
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

// A finger of its own rests on the fire button while the target is lined up.
void RailAutopilot::holdFire(bool down) {
    auto* ui = eng::UiSystem::of(world());
    if (!ui || down == fireHeld_) return;
    if (down) {
        eng::GameObject* button = world().find("Fire");
        if (!button || !button->activeInHierarchy()) return;
        fireAt_ = centreOf(*button);
        ui->setPointer(kFireFinger, fireAt_, true);
    } else {
        ui->setPointer(kFireFinger, fireAt_, false);
        ui->removePointer(kFireFinger);
    }
    fireHeld_ = down;
}

bool RailAutopilot::closeAnyOffer() {
    for (const char* name : kOffers) {
        eng::GameObject* offer = world().find(name);
        if (!offer) continue;
        if (eng::Transform* close = offer->transform().find("Close"))
            if (tapFrames_ == 0) tap(close->gameObject());
        // The pods are empty: the gun from now on.
        if (std::string_view(name) == "Missile Bundle") gunPicked_ = false;
        return true;
    }
    return false;
}

void RailAutopilot::update() {
    releaseTap();
    eng::GameObject* player = world().findWithTag("Player");
    eng::GameObject* target = world().findWithTag("EnemyJet");
    if (!player || !target || finished() || closeAnyOffer()) {
        holdFire(false);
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
        return;
    }
    // Where the target is against the jet, in the rig's space the jet slides in.
    eng::Transform& jet = player->transform();
    eng::Transform* rig = jet.parent();
    if (!rig) return;
    const eng::Vec3 at = rig->inverseTransformPoint(target->transform().position());
    const eng::Vec3 me = jet.localPosition();
    const eng::Vec2 off{at.x - me.x, at.y - me.y};
    // A positive vertical stick slides the jet down.
    steer(eng::math::clamp(off.x / 8.0f, -1.0f, 1.0f), eng::math::clamp(-off.y / 8.0f, -1.0f, 1.0f));
    const bool ahead = at.z > me.z;
    holdFire(ahead && glm::length(off) < lineUp * 3);

    if (ahead && time().time - lastGuided_ > guidedEvery && tapFrames_ == 0) {
        eng::GameObject* guided = world().find("Guided Fire");
        if (guided && guided->activeInHierarchy()) tap(*guided);
        lastGuided_ = time().time;
    }
}

} // namespace content
