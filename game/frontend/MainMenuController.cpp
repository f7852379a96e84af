/*
 * Drives the main menu by switching whole panels on and off and by passing volume and link actions
 * to other code. Waking reads the stored volumes, sets the bars and the audio sources, and from
 * then on button handlers and the back key do the work. The volume handlers share one path: click,
 * step the stored value from the bar's fill, then push the setting out to the sources. The
 * settings store is the shared state, so the step has to come before the volume is applied.
 */
#include "game/frontend/MainMenuController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/frontend/OptionPages.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/frontend/SocialNetworks.h"
#include "game/frontend/UiSounds.h"
#include "game/state/Keys.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {
// An unset handle is skipped, so a scene can leave a panel out without breaking the handlers that
// switch it.
void setActive(const eng::Handle<eng::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
// An unset panel counts as closed, which lets backKey() test the panels in turn without checking
// the handles first.
bool isActive(const eng::Handle<eng::GameObject>& go) { return go && go->activeSelf(); }

// The menu music is the audio source on the main camera's object. The result is null when there is
// no main camera or it carries no such source, so callers have to test it.
eng::AudioSource* musicSource(eng::World& world) {
    eng::Camera* camera = eng::Camera::main(world);
    return camera ? camera->getComponent<eng::AudioSource>() : nullptr;
}
} // namespace

void MainMenuController::awake() {
    if (eng::Device* device = eng::Device::of(world()))
        device->setSleepTimeout(eng::SleepTimeout::Never);
    // Has to run before the two reads below, which pass no fallback value of their own.
    stored::ensureMenuVolumes(world().settings());
    const float sound = world().settings().getFloat(keys::Sound);
    const float music = world().settings().getFloat(keys::Music);
    eng::log::debug(std::to_string(sound));
    eng::log::debug(std::to_string(music));
    if (soundBar) soundBar->setFillAmount(sound);
    // The music bar shows three times the stored volume: a stored 0.2 fills it to 0.6, while the
    // source itself plays at 0.2. The sound bar shows its value unscaled.
    if (musicBar) musicBar->setFillAmount(music * 3.0f);
    applyMusicVolume();
    applySoundVolume(sound);
}

void MainMenuController::start() { AdsAdopter::logEvent(events::UserEnteredInMainMenu); }

// The option page check matters because an open page hides the panel it came from. Without it, a
// press with the settings panel hidden that way would fall through backKey() to its last branch
// and show the menu underneath the page.
void MainMenuController::update() {
    const eng::Input* input = eng::Input::of(world());
    // An option page over the settings panel takes the back key first.
    if (input && input->getKeyDown(eng::KeyCode::Escape) && !OptionPages::holdsBackKey(world())) backKey();
}

// Takes one step per press, and the first active panel in this order wins: settings, more games,
// menu. The last branch serves the quit dialog, which it closes, and also the case where no panel
// is active, so a press there still brings the menu back.
void MainMenuController::backKey() {
    playClick();
    if (isActive(Setting)) {
        setActive(Setting, false);
        setActive(Menu, true);
    } else if (isActive(moreDialog)) {
        setActive(moreDialog, false);
        setActive(Menu, true);
    } else if (isActive(Menu)) {
        setActive(quitdialog, true);
        setActive(Menu, false);
    } else {
        setActive(quitdialog, false);
        setActive(Menu, true);
    }
}

// The game:: qualifier is needed: this member hides the free function of the same name, so an
// unqualified call would not compile.
void MainMenuController::playClick() { game::playClick(world(), click); }

void MainMenuController::play() {
    playClick();
    world().loadScene(scenes::Store);
}

void MainMenuController::settings() {
    playClick();
    setActive(Setting, true);
    setActive(Menu, false);
}

void MainMenuController::back() {
    playClick();
    setActive(Menu, true);
    setActive(Setting, false);
}

void MainMenuController::Dissmissquit() {
    playClick();
    setActive(quitdialog, false);
    setActive(Menu, true);
}

// Quitting goes through the device when there is one; otherwise the world is told to quit.
void MainMenuController::QuitApp() {
    playClick();
    if (eng::Device* device = eng::Device::of(world()))
        device->quit();
    else
        world().quit();
}

void MainMenuController::openLink(const std::string& url) {
    if (eng::Device* device = eng::Device::of(world())) device->openUrl(url);
}

void MainMenuController::more() {
    playClick();
    openLink(moreUrl);
}

void MainMenuController::share() {
    playClick();
    SocialNetworks::ShareURL(world(), gameTitle, shareUrl);
    if (shareNotice) {
        shareNotice->setActive(true);
        // Drops the hide still pending from an earlier share, so the notice gets its full time
        // again. With 2.5 s, sharing at 0 s and at 2 s hides it at 4.5 s, not 2.5 s. The name is
        // passed as text, so it has to be changed by hand if the method is renamed.
        cancelInvoke("hideShareNotice");
        ZR_INVOKE(hideShareNotice, shareNoticeSeconds);
    }
}

void MainMenuController::hideShareNotice() { setActive(shareNotice, false); }

void MainMenuController::Rate() { openLink(rateUrl); }
void MainMenuController::promoQuenmar() { openLink(quenmarUrl); }
void MainMenuController::promoBorlex() { openLink(borlexUrl); }

// Changes what the listed sources play at and stores nothing; empty entries are skipped.
void MainMenuController::applySoundVolume(float volume) {
    for (auto& s : Soundaudio)
        if (s) s->volume = volume;
}

// Takes the volume from the settings, not from a bar, so a caller that changes it has to store the
// new value first. The raw value is used, without the bar's factor of three.
void MainMenuController::applyMusicVolume() {
    if (eng::AudioSource* music = musicSource(world()))
        music->volume = world().settings().getFloat(keys::Music);
}

// The fill of the bar passed in is the starting point of the step, and the returned fill is drawn
// back on it. The sources then get the value read back from the settings.
void MainMenuController::soundIncrease(eng::Image& bar) {
    playClick();
    bar.setFillAmount(stored::stepVolume(world().settings(), stored::VolumeBar::Sound,
                                         stored::VolumeDirection::Up, bar.fillAmount()));
    applySoundVolume(world().settings().getFloat(keys::Sound));
}

// Works like soundIncrease() except for the final volume: a stored 0.35 plays at 0.5, and a stored
// 0.8 would give about 1.14 and is held at 1.0. The setting keeps the lower value, which awake()
// applies next time.
void MainMenuController::soundDecrease(eng::Image& bar) {
    playClick();
    bar.setFillAmount(stored::stepVolume(world().settings(), stored::VolumeBar::Sound,
                                         stored::VolumeDirection::Down, bar.fillAmount()));
    // Stepping down plays the effects a little louder than the stored value, as it always has.
    applySoundVolume(std::min(1.0f, world().settings().getFloat(keys::Sound) / 0.7f));
}

void MainMenuController::MusicIncrease(eng::Image& bar) {
    playClick();
    bar.setFillAmount(stored::stepVolume(world().settings(), stored::VolumeBar::Music,
                                         stored::VolumeDirection::Up, bar.fillAmount()));
    applyMusicVolume();
}

void MainMenuController::MusicDecrease(eng::Image& bar) {
    playClick();
    bar.setFillAmount(stored::stepVolume(world().settings(), stored::VolumeBar::Music,
                                         stored::VolumeDirection::Down, bar.fillAmount()));
    applyMusicVolume();
}

} // namespace game
