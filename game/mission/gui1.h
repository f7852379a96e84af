#pragma once
// The HUD controller of the current levels, and the one judge of a level's outcome. Late in
// every frame it asks, in this order: is no enemy jet left (complete), has the countdown run
// out or the player's jet gone (failed). The first outcome declared is the only one. Four
// seconds later its panel shows with the radio call and the game freezes; next, replay and
// menu leave after an interstitial and three seconds of real time.
//
// It also keeps the small flight read-outs (height, health bar, which pod fires next), the
// pause panel, the steering-mode switch, the guided-missile button with its cool-down and its
// offer, and the two roll buttons.
//
// The missile and guided-missile offers hold both outcome rules back while they are open: a
// player looking at an offer cannot win or lose behind it. The boost offer does not.

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/mission/LevelHudController.h"

namespace eng {
class Image;
} // namespace eng

namespace game {

class Booster1;
class FireController1;

class gui1 : public LevelHudController {
public:
    eng::Handle<eng::GameObject> BoostBundle;
    eng::Handle<eng::Image> PlayerHealth; // filled image
    eng::Handle<eng::GameObject> tiltControlButton;     // shown while the joystick steers
    eng::Handle<eng::GameObject> JoyStickControlButton; // shown while the tilt steers
    eng::Handle<eng::GameObject> joystick;

    int guidedMissileNum = 0; // added to the stored count at start
    eng::Handle<eng::GameObject> Player;
    float StartHealth = 0;

    // Seconds of real time between the interstitial and leaving the level.
    static constexpr float LeaveDelay = 3.0f;
    static constexpr int GuidedBonus = 9999;

    void start() override;
    void lateUpdate() override;

    void pause() override;
    void unpause() override;
    void next() override;
    void replay() override;
    void Menu() override;
    void dialg() override;
    void MFsound();
    void unlockNextLevel() override;
    void showRewardedVideoToSkipLevel();
    void skipLevelOnCompletionOfRewardedVideo();
    void tiltControlOnOff();
    void initializeControl();
    std::string getLevelNumber() const;

private:
    // The late-frame pass, step by step.
    void completionRule();
    void failureRule();
    void healthBar();

    bool panelOrMissileOfferShown() const;
    void logLevelEvent(events::LevelMoment moment) const;
    void applyControlMode();

    FireController1* fireController() const;
    Booster1* booster() const;

    eng::Coroutine completeAds();
    eng::Coroutine failedAds();
    eng::Coroutine pauseAds();
    eng::Coroutine nextCoroutine();
    eng::Coroutine replayCoroutine();
    eng::Coroutine menuCoroutine();
    // The interstitial and the real-time wait every way out of the level begins with.
    eng::Coroutine leaveAfterAd();
};

} // namespace game
