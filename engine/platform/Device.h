#pragma once
// Services of the device the game runs on: platform query, vibration, opening a web link,
// sharing a text, quitting, keeping the screen awake, and the application's focus and
// foreground state (from the window's events).
//
// Headless, every service only records what it was asked — a debug log line plus the counters
// and last values below — and touches no device. Windowed, vibration rumbles the connected
// gamepads (or, with none, asks the renderer for a short screen shake), links open in the
// system's browser, shared text goes to the clipboard.
//
// In the background (a phone's app switcher, a minimised window) the game stands still: its
// time scale is held at 0 and its audio paused; back in the foreground it gets the time scale
// it had (a frozen game stays frozen) or the one it asked for meanwhile. A low-memory warning
// logs and runs the registered cache droppers.

#include <SDL2/SDL_events.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/platform/SdlEventPump.h"

namespace eng {

enum class SleepTimeout { SystemSetting, Never };

// Only http and https links with a host, free of spaces and control characters, are opened.
bool isWebLink(std::string_view url);

class Device : public Subsystem, public SdlEventListener {
  public:
    enum class Mode { Headless, Windowed };

    // What the game asked for so far.
    struct Record {
        int vibrations = 0;
        int rumbles = 0; // vibrations a gamepad played
        int shakes = 0;  // vibrations handed to the screen-shake hook
        int padRumbles = 0; // rumble() calls let through (vibration on)
        float lastRumbleStrength = 0;
        int linksOpened = 0;
        int linksRefused = 0;
        std::string lastLink;
        int shares = 0;
        std::string lastShare;
        int quits = 0;
        int lowMemoryWarnings = 0;
    };

    static constexpr float vibrateSeconds = 0.4f;

    explicit Device(World& world, Mode mode = Mode::Headless);

    // The World's device services; null when it has none.
    static Device* of(World& world);

    bool isAndroid() const;
    void vibrate();
    // A short shake of the connected gamepads, `strength` from 0 to 1: a hit, a launch. No
    // pad, no shake (the screen stays still).
    void rumble(float strength, float seconds);
    // The player's vibration choice: off, neither vibrate() nor rumble() shakes anything.
    void setVibrationOn(bool on) { vibrationOn_ = on; }
    bool vibrationOn() const { return vibrationOn_; }
    // A behaviour that pauses the game while it is held in the background calls this, so the
    // return to the foreground leaves it paused instead of giving back the earlier time scale.
    void keepFrozenOnReturn();
    // False when the link is refused (see isWebLink) or the system could not open it.
    bool openUrl(std::string_view url);
    void shareText(std::string_view text);
    void quit();
    void setSleepTimeout(SleepTimeout timeout);
    SleepTimeout sleepTimeout() const { return sleep_; }

    bool hasFocus() const { return focused_; }
    bool inBackground() const { return background_; }
    // Window focus and minimise/restore, the mobile background/foreground events.
    void onSdlEvent(World& world, const SDL_Event& event) override;

    // Called on a low-memory warning: each drops what it can rebuild later.
    void addCacheDropper(std::function<void()> drop);

    // The renderer's screen shake for a vibration no gamepad could play (duration in seconds).
    std::function<void(float)> screenShake;

    const Record& record() const { return record_; }

  private:
    bool rumblePads(float strength, float seconds);
    void setFocus(bool focused);
    void setBackground(bool background);
    void holdGame(bool hold);
    void lowMemory();

    World& world_;
    Mode mode_;
    Record record_;
    SleepTimeout sleep_ = SleepTimeout::SystemSetting;
    bool focused_ = true;
    bool background_ = false;
    float gameTimeScale_ = 1; // the game's time scale, held at 0 while in the background
    bool audioWasPaused_ = false;
    bool vibrationOn_ = true;
    std::vector<std::function<void()>> cacheDroppers_;
};

} // namespace eng
