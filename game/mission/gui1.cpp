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

void show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
bool shown(const eng::Handle<eng::GameObject>& h) {
    const auto* o = h.get();
    return o && o->activeSelf();
}
eng::Image* imageOf(const eng::Handle<eng::Button>& button) {
    auto* b = button.get();
    return b ? b->getComponent<eng::Image>() : nullptr;
}
void setColour(const eng::Handle<eng::Image>& image, const eng::Color& c) {
    if (auto* i = image.get()) i->color = c;
}

// The stored count plus the level's bonus, held at the largest count a launcher can carry.
int withBonus(int stored, int bonus) {
    const long long sum = static_cast<long long>(stored) + bonus;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

const eng::Color Red{1, 0, 0, 1};
const eng::Color White{1, 1, 1, 1};

} // namespace

// ---- look-ups on the HUD object -------------------------------------------------------------

Timer* gui1::timer() const { return getComponent<Timer>(); }
CameraSwitch* gui1::cameraSwitch() const { return getComponent<CameraSwitch>(); }
FireController1* gui1::fireController() const { return getComponent<FireController1>(); }
Booster1* gui1::booster() const { return getComponent<Booster1>(); }

// ---- start-up -------------------------------------------------------------------------------

void gui1::start() {
    initializeControl();
    Player = world().findWithTag("Player");
    startLevel(time());

    // The guided-missile button: a level starts with its bonus on top of the stored count.
    t = static_cast<float>(time().time);
    guidedMissileNum = GuidedBonus;
    if (eng::GameObject* guided = world().findWithTag("guided"))
        GuidedMissile = guided->getComponent<WeaponLauncher>();
    if (auto* launcher = GuidedMissile.get()) {
        launcher->Ammo = withBonus(settings().getInt(keys::GuidedMissile), guidedMissileNum);
        if (launcher->Ammo == 0) dimGuidedFire(0.5f);
    }
    if (auto* filler = Filler.get()) filler->setBool("fill", true);
    ZR_INVOKE(disFiller, 1.0f);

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
    completionRule();
    failureRule();
    readouts();
    missileIndicator();
    backKey();
    healthBar();
}

void gui1::showGuidedFiller() {
    auto* image = imageOf(GuidedFireFiller);
    if (!image) return;
    const auto* launcher = GuidedMissile.get();
    image->setEnabled(launcher && launcher->Ammo != 0);
}

void gui1::watchOneRemaining() {
    const std::string scene = world().activeSceneName();
    if (scene != scenes::Scene2 && scene != scenes::Scene4) return;
    if (chk2 || world().findGameObjectsWithTag("EnemyJet").size() != 1) return;
    ZR_INVOKE(OneRemaining, 2.1f);
    chk2 = true;
}

bool gui1::missileOffersClosed() const {
    return !shown(MissileBundle) && !shown(GMissileBundle);
}

void gui1::completionRule() {
    if (world().findWithTag("EnemyJet") || shown(MF) || flag || !missileOffersClosed()) return;
    MComp = true;
    if (world().findWithTag("MissionComplete")) {
        show(TopBar, false);
        ZR_INVOKE(dialg, AnnounceDelay);
    } else {
        show(MC, true);
        show(TopBar, false);
    }
    flag = true;
    unlockNextLevel();
}

void gui1::failureRule() {
    const Timer* clock = timer();
    const bool timeUp = clock && clock->RemainingTime <= 0;
    const bool playerGone = !world().findWithTag("Player");
    if (!(timeUp || playerGone) || shown(MC) || flag || !missileOffersClosed() || p) return;
    MFail = true;
    show(TopBar, false);
    if (!chk) {
        ZR_INVOKE(MFsound, AnnounceDelay);
        chk = true;
    }
    flag = true;
}

void gui1::readouts() {
    if (CameraSwitch::c) {
        show(Altmeter, false);
        show(Speedmeter, false);
        return;
    }
    show(Altmeter, true);
    show(Speedmeter, true);
    eng::GameObject* player = world().findWithTag("Player");
    auto* text = AltitudeText.get();
    if (!player || !text) return;
    const int feet = eng::math::truncToInt(player->transform().position().y);
    text->text = " " + std::to_string(feet) + "ft";
}

void gui1::missileIndicator() {
    eng::GameObject* player = world().findWithTag("Player");
    if (!player) return;
    // The pods are what the two indicators stand for; the gun alternates nothing.
    WeaponLauncher* pods = nullptr;
    for (auto* launcher : player->getComponentsInChildren<WeaponLauncher>()) {
        if (!pods) pods = launcher;
        if (launcher->gameObject().compareTag("missilel")) {
            pods = launcher;
            break;
        }
    }
    if (!pods) return;
    if (pods->currentOuter == 0) {
        setColour(Rmissile, Red);
        setColour(Lmissile, White);
    } else if (pods->currentOuter == 1) {
        setColour(Lmissile, Red);
        setColour(Rmissile, White);
    }
}

void gui1::backKey() {
    auto* in = eng::Input::of(world());
    if (!in || !in->getKeyDown(eng::KeyCode::Escape)) return;
    const ShownOffers offers{GMissileBundle, [this] { closeGMissileBundle(); }, MissileBundle,
                             fireController(), BoostBundle, booster()};
    if (closeShownOffer(offers)) return;
    if (!p) {
        CameraSwitch::c = false;
        pause();
    } else if (Pchk) {
        unpause();
        Pchk = false;
    }
}

void gui1::healthBar() {
    auto* player = Player.get();
    auto* bar = PlayerHealth.get();
    if (!player || !bar || StartHealth <= 0) return;
    if (auto* damage = player->getComponent<DamageManager>())
        bar->setFillAmount(static_cast<float>(damage->HP) / StartHealth);
}

// ---- outcomes -------------------------------------------------------------------------------

void gui1::dialg() {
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

void gui1::OneRemaining() {
    if (auto* radio = CommandSounds::find(world())) radio->OneTargetRemaining();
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

float gui1::starValue() const {
    const Timer* clock = timer();
    if (!clock || clock->gameTime <= 0) return 0;
    return clock->RemainingTime / clock->gameTime;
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
    if (panelOrMissileOfferShown()) return;
    resumeGame(time());
    p = false;
    if (auto* tilt = eng::TiltCalibrator::of(world())) tilt->calibrate();
    show(PauseMenu, false);
    show(TopBar, true);
}

void gui1::mediation() { ZR_INVOKE(timeStop, 0.25f); }

void gui1::timeStop() {
    freezeGame(time());
    Pchk = true;
}

// ---- leaving the level ----------------------------------------------------------------------

eng::Coroutine gui1::leaveAfterAd() {
    AdsAdopter::showAdmobInterstitial();
    co_await eng::waitRealtime(LeaveDelay);
    resumeGame(time());
}

eng::Coroutine gui1::nextCoroutine() {
    co_await leaveAfterAd();
    const std::string scene = world().activeSceneName();
    if (const auto level = findLevel(scene); level && level->next)
        settings().setString(keys::Level, *level->next);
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
    unlockNextLevel();
    ZR_START_COROUTINE(nextCoroutine());
}

// ---- steering mode and analytics ------------------------------------------------------------

void gui1::applyControlMode() {
    showSteeringMode(JetFlags::tiltControl, tiltControlButton, JoyStickControlButton, joystick);
}

void gui1::initializeControl() {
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

// ---- guided missile -------------------------------------------------------------------------

void gui1::dimGuidedFire(float alpha) {
    if (auto* image = imageOf(GuidedFire)) image->color.a = alpha;
}

void gui1::refillGuidedButton() {
    if (auto* filler = Filler.get()) filler->setBool("fill", true);
    ZR_INVOKE(disFiller, 0.4f);
}

void gui1::FireGMissile() {
    const float now = static_cast<float>(time().time);
    if (!(now > t + GuidedCoolDown)) return;
    auto* launcher = GuidedMissile.get();
    if (!launcher) return;
    if (launcher->Ammo <= 0) {
        if (!outcomeDeclared()) {
            freezeGame(time());
            show(GMissileBundle, true);
            show(TopBar, false);
        }
    } else {
        launcher->Shoot();
        stored::spendOne(settings(), keys::GuidedMissile);
        refillGuidedButton();
        if (launcher->Ammo == 0) dimGuidedFire(0.5f);
    }
    t = now;
}

void gui1::closeGMissileBundle() {
    resumeGame(time());
    auto* launcher = GuidedMissile.get();
    const int stock = settings().getInt(keys::GuidedMissile);
    if (launcher) launcher->Ammo = stock;
    if (stock > 0) {
        dimGuidedFire(1.0f);
        refillGuidedButton();
    }
    show(GMissileBundle, false);
    show(TopBar, true);
}

void gui1::FillAgain() {
    if (auto* image = imageOf(GuidedFire)) image->setFillAmount(1);
}

void gui1::disFiller() {
    if (auto* filler = Filler.get()) filler->setBool("fill", false);
}

// ---- roll buttons ---------------------------------------------------------------------------

// The jet's roll state machine: the animator under the player that knows the roll parameters
// (the gear and the flame have animators of their own).
eng::Animator* gui1::playerRoll() const {
    eng::GameObject* player = world().findWithTag("Player");
    if (!player) return nullptr;
    for (auto* animator : player->getComponentsInChildren<eng::Animator>()) {
        const auto* c = animator->controller.get();
        if (!c) continue;
        for (const auto& parameter : c->parameters)
            if (parameter.name == "Multiroling") return animator;
    }
    return nullptr;
}

void gui1::leftRole() {
    if (auto* roll = playerRoll()) roll->setBool("MultirolingN", true);
}

void gui1::RightRole() {
    if (auto* roll = playerRoll()) roll->setBool("Multiroling", true);
}

void gui1::RoleStop() {
    if (auto* roll = playerRoll()) {
        roll->setBool("Multiroling", false);
        roll->setBool("MultirolingN", false);
    }
}

} // namespace game
