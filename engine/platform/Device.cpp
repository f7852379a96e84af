/*
 * Carries out the game's requests to the device through SDL and turns window and app events into
 * focus and background state. Requests are noted in the record, and headless mode stops before the
 * SDL call. Events pass through setFocus and setBackground, which drop repeats, so the World hears
 * of real changes only. Going to the background saves the time scale and the audio's pause state,
 * and coming back restores them, which relies on the two being strictly paired.
 */
#include "engine/platform/Device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // tolower is undefined for negative values, which a plain char above 0x7f can be,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

bool isWebLink(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The link goes to another program as one argument: nothing in it may break it apart.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // This refuses the codes 0 to 32 and 127. Without the unsigned cast, bytes of UTF-8 text
        // could be negative and be refused too.
        return u <= ' ' || u == 0x7f;
    });
    // The host runs to the first slash, question mark or hash, or to the end when there is none. A
    // rest of "?a=1" leaves it empty, so that link is refused.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return clean && !host.empty();
}

Device::Device(World& world, Mode mode) : world_(world), mode_(mode) {}

Device* Device::of(World& world) {
    return world.subsystem<Device>();
}

bool Device::isAndroid() const {
    return world_.android();
}

void Device::vibrate() {
    ++record_.vibrations;
    log::debug("Device: vibrate");
    if (mode_ == Mode::Headless || !vibrationOn_) return;
    // The pads come first, and the screen shakes only when none of them took the rumble.
    if (rumblePads(1.0f, vibrateSeconds)) {
        ++record_.rumbles;
        return;
    }
    ++record_.shakes;
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (screenShake) screenShake(vibrateSeconds);
}

void Device::rumble(float strength, float seconds) {
    // With vibration off nothing is counted here, whereas vibrate() counts the request before it
    // looks at the setting.
    if (!vibrationOn_) return;
    ++record_.padRumbles;
    record_.lastRumbleStrength = strength;
    if (mode_ == Mode::Windowed && rumblePads(strength, seconds)) ++record_.rumbles;
}

// `strength` 1 is the vibration's usual three quarters of the motors' range.
bool Device::rumblePads(float strength, float seconds) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return false;
    // Clamping keeps the product within 16 bits: strength 1 gives 49152 and 0.5 gives 24576, for
    // both motors alike.
    const auto motors = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xC000);
    // Length is held to 0 to 5 seconds and passed in milliseconds, so 0.4 becomes 400.
    const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 5.0f) * 1000);
    bool any = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Only pads the input layer has open; this does not open one of its own.
        SDL_GameController* pad =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // SDL returns 0 on success and an error for a pad that cannot rumble. One success is
        // enough, but the loop goes on so that every open pad shakes.
        if (pad && SDL_GameControllerRumble(pad, motors, motors, ms) == 0) any = true;
    }
    return any;
}

bool Device::openUrl(std::string_view url) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string link(url);
    if (!isWebLink(url)) {
        ++record_.linksRefused;
        log::warning("Device: refused to open \"" + link + "\": not a web link");
        return false;
    }
    // Counted before the system is asked, so a link it then fails to open is included.
    ++record_.linksOpened;
    record_.lastLink = link;
    log::debug("Device: open " + link);
    if (mode_ == Mode::Headless) return true;
    // The system's URL handler, started directly: no shell sees the text.
    if (SDL_OpenURL(link.c_str()) != 0) {
        log::warning("Device: could not open " + link + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Device::shareText(std::string_view text) {
    ++record_.shares;
    record_.lastShare = std::string(text);
    log::debug("Device: share \"" + record_.lastShare + "\"");
    if (mode_ == Mode::Headless) return;
    // Desktops have no share sheet; the clipboard lets the player paste it anywhere.
    if (SDL_SetClipboardText(record_.lastShare.c_str()) == 0)
        log::debug("Device: the text to share is on the clipboard");
    else
        log::warning(std::string("Device: could not share: ") + SDL_GetError());
}

void Device::quit() {
    ++record_.quits;
    log::debug("Device: quit");
    world_.quit();
}

void Device::setSleepTimeout(SleepTimeout timeout) {
    sleep_ = timeout;
    log::debug(timeout == SleepTimeout::Never ? "Device: screen stays awake"
                                              : "Device: screen sleeps as the system says");
    if (mode_ == Mode::Headless) return;
    if (timeout == SleepTimeout::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Device::onSdlEvent(World&, const SDL_Event& e) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            setBackground(false);
            break;
        default:
            break;
        }
        return;
    // Mobile systems announce each change twice, before and after. Acting on the first freezes the
    // game early, and setBackground ignores the second.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        setBackground(true);
        return;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        setBackground(false);
        return;
    case SDL_APP_LOWMEMORY:
        lowMemory();
        return;
    default:
        return;
    }
}

// Each change is told once, however many events announce it.
void Device::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    world_.setApplicationFocus(focused);
}

void Device::setBackground(bool background) {
    // This check also guards the saved time scale: a second hold in a row would save the held 0
    // over the game's own value.
    if (background == background_) return;
    background_ = background;
    log::debug(background ? "Device: in the background, the game stands still"
                          : "Device: back in the foreground");
    // The game stops before the behaviours hear of it, and runs again only after they have.
    if (background) holdGame(true);
    world_.setApplicationPaused(background);
    if (!background) holdGame(false);
}

void Device::holdGame(bool hold) {
    Time& time = world_.time();
    if (hold) {
        // A game at 0.5 is held at 0 and gets 0.5 back. If it set 1 while held, the scale is no
        // longer 0 on return and the 1 stays.
        gameTimeScale_ = time.timeScale;
        time.timeScale = 0;
    } else if (time.timeScale == 0) {
        // Otherwise the game asked for another scale meanwhile: that is the one it keeps.
        time.timeScale = gameTimeScale_;
    }
    if (Audio* audio = Audio::of(world_)) {
        // Audio the game had already paused before the hold stays paused after it.
        if (hold) audioWasPaused_ = audio->paused();
        audio->setPaused(hold || audioWasPaused_);
    }
}

void Device::keepFrozenOnReturn() {
    // Replaces the saved scale with 0, so the release restores 0. It works from within the pause
    // notification, because by then background_ is set and the scale saved. In the foreground it
    // does nothing.
    if (background_) gameTimeScale_ = 0;
}

void Device::addCacheDropper(std::function<void()> drop) {
    cacheDroppers_.push_back(std::move(drop));
}

void Device::lowMemory() {
    ++record_.lowMemoryWarnings;
    log::warning("Device: the system is low on memory; dropping caches");
    // Droppers run in the order they were added and stay registered for the next warning.
    for (const auto& drop : cacheDroppers_) drop();
}

} // namespace eng
