/*
 * Decides a current level's outcome late in each frame and runs what follows from it. lateUpdate
 * only declares a result; the panel comes later through dialg or MFsound, which also freeze the
 * game and start an ad coroutine. Because game time stands still then, the ads and the exits wait
 * on real time. next, replay and Menu each start a coroutine that first awaits leaveAfterAd, so
 * the level stays loaded until that wait is over. StartHealth and the Player handle taken in start
 * feed the health bar.
 */
#include "game/mission/gui1.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TiltCalibrator.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FireController1.h"
#include "game/combat/WeaponLauncher.h"
#include "game/flight/Booster1.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/JetFlags.h"
#include "game/flight/SteeringModeSwitch.h"
#include "game/mission/CommandSounds.h"
#include "game/mission/OfferBackKey.h"
#include "game/mission/Timer.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {

// The stored count plus the level's bonus, held at the largest count a launcher can carry.
int withBonus(int stored, int bonus) {
    // Added in 64 bits because the int sum could overflow: 2147483647 + 9999 is held at
    // 2147483647, while 2 + 9999 gives 10001.
    const long long sum = static_cast<long long>(stored) + bonus;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

} // namespace

// ---- look-ups on the HUD object -------------------------------------------------------------

FireController1* gui1::fireController() const { return getComponent<FireController1>(); }
Booster1* gui1::booster() const { return getComponent<Booster1>(); }

// ---- start-up -------------------------------------------------------------------------------

void gui1::start() {
    initializeControl();
    Player = world().findWithTag("Player");
    startLevel(time());

    // The guided-missile button: a level starts with its bonus on top of the stored count.
    guidedMissileNum = GuidedBonus;
    armGuidedMissile(withBonus(settings().getInt(keys::GuidedMissile), guidedMissileNum));

    // Full health is whatever HP the jet has now. Without a jet or a DamageManager it stays 0 and
    // healthBar leaves the bar alone.
    if (auto* player = Player.get())
        if (auto* damage = player->getComponent<DamageManager>())
            StartHealth = static_cast<float>(damage->HP);
    AdsAdopter::hideBannerMethod();
    logLevelEvent(events::LevelMoment::Started);
}

// ---- the late-frame pass --------------------------------------------------------------------

void gui1::lateUpdate() {
    showGuidedFiller();
    watchOneRemaining();
    // In a frame where the last enemy and the player's jet are both gone, completion is asked
    // first.
    completionRule();
    failureRule();
    showMeters(1.0f);
    missileIndicator();
    flightKeys();
    backKey({GMissileBundle, [this] { closeGMissileBundle(); }, MissileBundle, fireController(),
             BoostBundle, booster()});
    healthBar();
}

void gui1::completionRule() {
    if (world().findWithTag("EnemyJet") || shown(MF) || flag || !missileOffersClosed()) return;
    declareComplete();
}

void gui1::failureRule() {
    const Timer* clock = timer();
    // A level without a Timer never runs out of time.
    const bool timeUp = clock && clock->RemainingTime <= 0;
    const bool playerGone = !world().findWithTag("Player");
    // A spent clock or a missing jet is still there in the next frame, so a failure held back by
    // an open offer or the pause can be declared once that closes.
    if (!(timeUp || playerGone) || shown(MC) || flag || !missileOffersClosed() || p) return;
    MFail = true;
    show(TopBar, false);
    if (!chk) {
        // The panel and the freeze wait for MFsound; until then the game runs on, with `flag`
        // already blocking both rules.
        ZR_INVOKE(MFsound, AnnounceDelay);
        chk = true;
    }
    flag = true;
}

void gui1::healthBar() {
    auto* player = Player.get();
    auto* bar = PlayerHealth.get();
    if (!bar || StartHealth <= 0) return;
    if (!player) { // the jet was lost: nothing of it is left
        bar->setFillAmount(0);
        return;
    }
    // With 120 HP at the start and 30 left the bar is a quarter full: 30 / 120 = 0.25.
    if (auto* damage = player->getComponent<DamageManager>())
        bar->setFillAmount(static_cast<float>(damage->HP) / StartHealth);
}

// ---- outcomes -------------------------------------------------------------------------------

void gui1::dialg() {
    // A second call while the panel is up would repeat the radio call, the ads and the logged
    // event.
    if (shown(MC)) return;
    if (auto* radio = CommandSounds::find(world())) radio->MissionComplete();
    show(MC, true);
    ZR_START_COROUTINE(completeAds());
    logLevelEvent(events::LevelMoment::Completed);
    show(finalCam, false);
    freezeGame(time());
    show(TopBar, false);
}

void gui1::MFsound() {
    if (auto* radio = CommandSounds::find(world())) radio->MissionFailed();
    freezeGame(time());
    show(MF, true);
    ZR_START_COROUTINE(failedAds());
    logLevelEvent(events::LevelMoment::Failed);
    if (auto* fire = fireController()) fire->chk = false;
}

eng::Coroutine gui1::completeAds() {
    co_await eng::waitRealtime(0.5);
    AdsAdopter::showCompletedAds();
}

eng::Coroutine gui1::failedAds() {
    co_await eng::waitRealtime(0.5);
    AdsAdopter::showFailedAds();
}

eng::Coroutine gui1::pauseAds() {
    co_await eng::waitRealtime(0.5);
    AdsAdopter::showPausedAds();
}

void gui1::unlockNextLevel() {
    const auto level = findLevel(world().activeSceneName());
    const Timer* clock = timer();
    if (!level || !clock) return;
    recordCompletion(settings(), *level, clock->RemainingTime, clock->gameTime);
}

// ---- pause ----------------------------------------------------------------------------------

bool gui1::panelOrMissileOfferShown() const {
    return shown(MF) || shown(MC) || !missileOffersClosed();
}

void gui1::pause() {
    if (outcomeDeclared() || panelOrMissileOfferShown()) return;
    freezeGame(time());
    p = true;
    show(TopBar, false);
    show(PauseMenu, true);
    ZR_START_COROUTINE(pauseAds());
    logLevelEvent(events::LevelMoment::Paused);
}

void gui1::unpause() {
    // An open missile offer has to be closed first; resuming behind it would let the game run on.
    if (panelOrMissileOfferShown()) return;
    resumeGame(time());
    p = false;
    if (auto* tilt = eng::TiltCalibrator::of(world())) tilt->calibrate();
    show(PauseMenu, false);
    show(TopBar, true);
}

// ---- leaving the level ----------------------------------------------------------------------

eng::Coroutine gui1::leaveAfterAd() {
    AdsAdopter::showAdmobInterstitial();
    co_await eng::waitRealtime(LeaveDelay);
    // A frozen game stays frozen through the wait and is resumed just before the caller goes on to
    // load a scene.
    resumeGame(time());
}

eng::Coroutine gui1::nextCoroutine() {
    co_await leaveAfterAd();
    const std::string scene = world().activeSceneName();
    if (const auto level = findLevel(scene); level && level->next)
        settings().setString(keys::Level, *level->next);
    // A scene that stored no next level still opens the briefing, on the level stored before;
    // Scene6 alone opens nothing.
    if (scene != scenes::Scene6) world().loadScene(scenes::Briefing);
}

eng::Coroutine gui1::replayCoroutine() {
    co_await leaveAfterAd();
    world().loadScene(world().activeSceneIndex());
}

eng::Coroutine gui1::menuCoroutine() {
    co_await leaveAfterAd();
    world().loadScene(scenes::MissionsNew);
}

void gui1::next() { ZR_START_COROUTINE(nextCoroutine()); }
void gui1::replay() { ZR_START_COROUTINE(replayCoroutine()); }
void gui1::Menu() { ZR_START_COROUTINE(menuCoroutine()); }

void gui1::showRewardedVideoToSkipLevel() { AdsAdopter::showRewardedAdmob(); }

void gui1::skipLevelOnCompletionOfRewardedVideo() {
    // Recorded before leaving: recordCompletion needs this scene's level and Timer, which go with
    // the scene.
    unlockNextLevel();
    ZR_START_COROUTINE(nextCoroutine());
}

// ---- steering mode and analytics ------------------------------------------------------------

void gui1::applyControlMode() {
    showSteeringMode(JetFlags::tiltControl, tiltControlButton, JoyStickControlButton, joystick);
}

void gui1::initializeControl() {
    // The flag has to be set before applyControlMode, which reads it to choose the buttons and the
    // joystick.
    JetFlags::tiltControl = stored::tiltControlOn(settings());
    applyControlMode();
}

void gui1::tiltControlOnOff() {
    JetFlags::tiltControl = stored::toggleTiltControl(settings());
    applyControlMode();
}

std::string gui1::getLevelNumber() const { return levelNumberText(world().activeSceneName()); }

void gui1::logLevelEvent(events::LevelMoment moment) const {
    AdsAdopter::logEvent(events::levelEvent(world().activeSceneName(), moment));
}

} // namespace game
