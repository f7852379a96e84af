/*
 * Tests the Device subsystem without a real phone: what it reports about the platform, what it
 * records when asked to vibrate, open a link, share or quit, and how it turns SDL events into
 * focus and pause callbacks. DeviceWorld pairs a world with a Device in its default mode, which
 * the tests treat as headless; one test asks for windowed mode instead. Results are read from
 * Device::record(), from captured log lines and from a list that AppStateRecorder fills.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

using namespace eng;

namespace {
class AppStateRecorder : public Behaviour {
  public:
    // Must be set before the first notification, since both handlers write through it unchecked.
    std::vector<std::string>* seen = nullptr;
    void onApplicationFocus(bool f) override { seen->push_back(f ? "focus" : "no focus"); }
    void onApplicationPause(bool p) override { seen->push_back(p ? "paused" : "resumed"); }
};

// SDL_Event is a union, so it is zeroed first; a window event needs both the outer type and the
// inner window code.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct DeviceWorld {
    explicit DeviceWorld(bool android = false) : world({}, options(android)) {
        device = &world.addSubsystem(std::make_unique<Device>(world));
    }
    // Static because the constructor calls it to build world, before the object itself is
    // complete.
    static WorldOptions options(bool android) {
        WorldOptions o;
        o.android = android;
        return o;
    }
    World world;
    // Points at the subsystem added to world, which is constructed first, and is valid only as
    // long as that world.
    Device* device;
};
} // namespace

TEST(Device, PlatformQueryFollowsTheWorldOptions) {
    DeviceWorld desktop(false), phone(true);
    EXPECT_EQ(Device::of(desktop.world), desktop.device);
    EXPECT_FALSE(desktop.device->isAndroid());
    EXPECT_TRUE(phone.device->isAndroid());
    // A world to which no Device was added answers with null rather than creating one.
    World bare;
    EXPECT_EQ(Device::of(bare), nullptr);
}

TEST(Device, HeadlessServicesOnlyRecordWhatTheyWereAsked) {
    DeviceWorld d;
    Device& dev = *d.device;
    int shakes = 0;
    dev.screenShake = [&](float) { ++shakes; };
    // Created before the calls below, so their log lines are there to be counted at the end.
    LogCapture log;

    dev.vibrate();
    dev.vibrate();
    // Returns true although nothing is opened: the result tells that the link was accepted.
    EXPECT_TRUE(dev.openUrl("https://example.org/games?id=7"));
    dev.shareText("Zerathon\nhttps://example.org/zerathon");
    dev.setSleepTimeout(SleepTimeout::Never);
    EXPECT_FALSE(d.world.quitRequested());
    dev.quit();

    const Device::Record& r = dev.record();
    EXPECT_EQ(r.vibrations, 2);
    EXPECT_EQ(r.rumbles + r.shakes, 0) << "headless touches no device";
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(r.linksOpened, 1);
    EXPECT_EQ(r.lastLink, "https://example.org/games?id=7");
    EXPECT_EQ(r.shares, 1);
    EXPECT_EQ(r.lastShare, "Zerathon\nhttps://example.org/zerathon");
    EXPECT_EQ(dev.sleepTimeout(), SleepTimeout::Never);
    EXPECT_EQ(r.quits, 1);
    EXPECT_TRUE(d.world.quitRequested());
    EXPECT_EQ(log.count("Device: vibrate"), 2);
    EXPECT_TRUE(log.contains("Device: open https://example.org/games?id=7"));
}

TEST(Device, WindowedVibrationWithoutAPadShakesTheScreen) {
    World world;
    Device& dev = world.addSubsystem(std::make_unique<Device>(world, Device::Mode::Windowed));
    std::vector<float> shakes;
    dev.screenShake = [&](float seconds) { shakes.push_back(seconds); };
    dev.vibrate();
    // With no pad to rumble, the one request becomes one call of the screen shake, given the
    // length in seconds.
    EXPECT_EQ(shakes, std::vector<float>{Device::vibrateSeconds});
    EXPECT_EQ(dev.record().shakes, 1);
    EXPECT_EQ(dev.record().rumbles, 0);
}

TEST(Device, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // Accepted links have an http or https scheme in either case and a host, with an optional
    // port. The refused ones include other schemes, links with nothing between the slashes and the
    // path, and links holding a space or a line break.
    const Case cases[] = {
        {"https://example.org/dev?id=Zerathon+Games", true},
        {"HTTP://example.org", true},
        {"http://localhost:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    DeviceWorld d;
    LogCapture log;
    // Counted from the table, so new cases need no change below. Only openUrl() is expected to add
    // to the record and the log: 8 refused links give 8 of each, although every link also goes
    // through isWebLink().
    int refused = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(isWebLink(c.url), c.accepted) << c.url;
        EXPECT_EQ(d.device->openUrl(c.url), c.accepted) << c.url;
        refused += c.accepted ? 0 : 1;
    }
    EXPECT_EQ(d.device->record().linksRefused, refused);
    EXPECT_EQ(static_cast<int>(log.texts(LogLevel::Warning).size()), refused);
}

TEST(Device, WindowAndAppEventsBecomeFocusAndPauseNotificationsOnce) {
    DeviceWorld d;
    std::vector<std::string> seen;
    auto& rec = d.world.createObject("listener").addComponent<AppStateRecorder>();
    rec.seen = &seen;
    d.world.frame(0.02); // started, so it receives notifications

    // Nine events must give six notifications. The second focus loss changes nothing, and the WILL
    // and DID halves of going to the background count as one pause, likewise for the return.
    // Minimizing and restoring the window then give a second pause and resume.
    const SDL_Event events[] = {
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),   windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        appEvent(SDL_APP_WILLENTERBACKGROUND),     appEvent(SDL_APP_DIDENTERBACKGROUND),
        appEvent(SDL_APP_WILLENTERFOREGROUND),     appEvent(SDL_APP_DIDENTERFOREGROUND),
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
        windowEvent(SDL_WINDOWEVENT_RESTORED),
    };
    for (const auto& e : events) {
        d.device->onSdlEvent(d.world, e);
        // Checked in mid sequence because the later events bring both states back.
        if (e.type == SDL_APP_DIDENTERBACKGROUND) {
            EXPECT_FALSE(d.device->hasFocus());
            EXPECT_TRUE(d.device->inBackground());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"no focus", "paused", "resumed", "focus", "paused",
                                              "resumed"}));
    EXPECT_TRUE(d.device->hasFocus());
    EXPECT_FALSE(d.device->inBackground());
}
