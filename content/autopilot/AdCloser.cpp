/*
 * Finds the close control of a full-screen ad and taps its centre through the UI system, spreading
 * press, lift and removal of one pointer over several calls. step() answers true meanwhile, so the
 * caller stays off the controls.
 */
#include "content/autopilot/AdCloser.h"

#include "engine/core/World.h"
#include "engine/platform/TestAds.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace content {

namespace {
constexpr int kFinger = 91; // a pointer of its own, apart from the drivers' and real fingers
} // namespace

bool adOnScreen(eng::World& world) {
    eng::TestAds* ads = eng::TestAds::of(world);
    return ads && ads->showing();
}

bool AdCloser::step(eng::World& world) {
    eng::UiSystem* ui = eng::UiSystem::of(world);
    // Counts down from 3: the finger is still down at 2, lifts at 1 and is gone at 0, before the
    // ad is looked at again.
    if (tapFrames_ > 0) {
        --tapFrames_;
        if (ui && tapFrames_ == 1) ui->setPointer(kFinger, at_, false); // finger up: the click
        if (ui && tapFrames_ == 0) ui->removePointer(kFinger);
        return true;
    }
    eng::TestAds* ads = eng::TestAds::of(world);
    const eng::TestAds::Showing* ad = ads ? ads->showing() : nullptr;
    if (!ad) return false;
    const bool video = ad->kind == eng::AdKind::Rewarded || ad->kind == eng::AdKind::RewardedInterstitial;
    if (!ad->closable || (video && !ad->rewarded)) return true;
    eng::GameObject* close = world.find("AdClose");
    auto* rect = close ? close->getComponent<eng::RectTransform>() : nullptr;
    // With no UI or close control found it stays in charge and looks again next call.
    if (!ui || !rect) return true;
    eng::Vec2 corners[4];
    rect->screenCorners(corners);
    at_ = (corners[0] + corners[2]) * 0.5f;
    ui->setPointer(kFinger, at_, true);
    tapFrames_ = 3;
    return true;
}

} // namespace content
