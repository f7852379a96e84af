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
#include "game/state/MissionHud.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
} // namespace eng

namespace game {

class Booster1;
class CameraSwitch;
class FireController1;
class Timer;
class WeaponLauncher;

class gui1 : public MissionHud {
public:
    // Scene references.
    eng::Handle<eng::GameObject> MC; // complete panel: next, replay, menu
    eng::Handle<eng::GameObject> MF; // failed panel: replay, menu, skip level
    eng::Handle<eng::Text> AltitudeText;
    eng::Handle<eng::GameObject> Altmeter;
    eng::Handle<eng::GameObject> Speedmeter;
    eng::Handle<eng::Image> Lmissile;
    eng::Handle<eng::Image> Rmissile;
    eng::Handle<eng::GameObject> PauseMenu;
    eng::Handle<eng::GameObject> TopBar; // hidden whenever a panel or an offer covers the screen
    eng::Handle<eng::GameObject> GMissileBundle;
    eng::Handle<eng::GameObject> MissileBundle;
    eng::Handle<eng::GameObject> BoostBundle;
    eng::Handle<eng::GameObject> finalCam;
    eng::Handle<eng::Image> PlayerHealth; // filled image
    eng::Handle<eng::GameObject> tiltControlButton;     // shown while the joystick steers
    eng::Handle<eng::GameObject> JoyStickControlButton; // shown while the tilt steers
    eng::Handle<eng::GameObject> joystick;

    // The guided-missile button.
    eng::Handle<WeaponLauncher> GuidedMissile; // on the object tagged "guided"
    eng::Handle<eng::Button> GuidedFire;       // its image dims when no missile is left
    eng::Handle<eng::Button> GuidedFireFiller; // its image shows while missiles are left
    int guidedMissileNum = 0;                  // added to the stored count at start
    eng::Handle<eng::Animator> Filler;         // refill animation, bool "fill"
    float t = 0;                               // game time of the last accepted press

    // Run-time state.
    bool flag = false; // an outcome has been declared
    bool chk = false;  // the failed panel is scheduled
    bool chk2 = false; // the one-target-remaining call is scheduled
    bool Pchk = false; // the back key may resume (set only by timeStop)
    eng::Handle<eng::GameObject> Player;
    float StartHealth = 0;

    // Seconds of game time before a declared outcome shows its panel.
    static constexpr float AnnounceDelay = 4.0f;
    // Seconds of real time between the interstitial and leaving the level.
    static constexpr float LeaveDelay = 3.0f;
    static constexpr float GuidedCoolDown = 1.5f;
    static constexpr int GuidedBonus = 9999;

    void start() override;
    void lateUpdate() override;

    void pause();
    void unpause();
    void mediation();
    void timeStop();
    void next() override;
    void replay();
    void Menu();
    void dialg() override;
    void MFsound();
    void OneRemaining();
    void unlockNextLevel() override;
    void showRewardedVideoToSkipLevel();
    void skipLevelOnCompletionOfRewardedVideo();
    void tiltControlOnOff();
    void initializeControl();
    std::string getLevelNumber() const;

    // Guided missile and roll buttons.
    void FireGMissile();
    void closeGMissileBundle();
    void FillAgain();
    void disFiller();
    void leftRole();
    void RightRole();
    void RoleStop();

    // The fraction of the allowance left, as the star value stores it (0 to 1).
    float starValue() const;

private:
    // The late-frame pass, step by step.
    void showGuidedFiller();
    void watchOneRemaining();
    void completionRule();
    void failureRule();
    void readouts();
    void missileIndicator();
    void backKey();
    void healthBar();

    // Neither missile offer is open.
    bool missileOffersClosed() const;
    bool panelOrMissileOfferShown() const;
    void logLevelEvent(events::LevelMoment moment) const;
    void applyControlMode();
    void dimGuidedFire(float alpha);
    void refillGuidedButton();
    eng::Animator* playerRoll() const;

    Timer* timer() const;
    CameraSwitch* cameraSwitch() const;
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
