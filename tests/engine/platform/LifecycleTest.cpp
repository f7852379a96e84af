// The phone's lifecycle as SDL reports it: events pushed on SDL's queue and read by the real
// event pump during a frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlEventPump.h"

using namespace eng;

namespace {
// Notes the time scale at the moment of the callback, which shows whether the world was stopped
// before or after the game was told.
class PauseRecorder : public Behaviour {
  public:
    std::vector<std::string>* seen = nullptr;
    void onApplicationPause(bool p) override {
        // The game already stands still when it hears it is in the background.
        seen->push_back(std::string(p ? "paused" : "resumed") + " at scale " +
                        std::to_string(world().time().timeScale));
    }
};

// A world wired like the running game: the pump reads SDL's queue once a frame and passes the
// events to the Device. The pump has to exist before the Device can be added as its listener, and
// the closing frame starts the recorder so that it hears later notifications.
struct Phone {
    Phone() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        // SDL's queue is shared by the whole process, so events left from elsewhere would
        // otherwise reach this world.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        auto& pump = world.addSubsystem(std::make_unique<SdlEventPump>());
        device = &world.addSubsystem(std::make_unique<Device>(world));
        pump.addListener(*device);
        audio = &Audio::install(world, {.device = false});
        auto& rec = world.createObject("listener").addComponent<PauseRecorder>();
        rec.seen = &seen;
        world.frame(0.02);
    }
    ~Phone() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    // Only queues the event; nothing reacts until the next frame pumps it. SDL_PushEvent returns 1
    // when the event was added, 0 when it was filtered out and a negative number on failure.
    void send(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Android sends both halves of each change.
    void toBackground() {
        send(SDL_APP_WILLENTERBACKGROUND);
        send(SDL_APP_DIDENTERBACKGROUND);
        world.frame(0.02);
    }
    void toForeground() {
        send(SDL_APP_WILLENTERFOREGROUND);
        send(SDL_APP_DIDENTERFOREGROUND);
        world.frame(0.02);
    }
    World world;
    Device* device;
    Audio* audio;
    std::vector<std::string> seen;
};
} // namespace

TEST(Lifecycle, TheBackgroundFreezesTheGameAndItsSoundAndTheForegroundResumesThem) {
    Phone p;
    const double before = p.world.time().time;
    p.toBackground();
    EXPECT_TRUE(p.device->inBackground());
    EXPECT_EQ(p.world.time().timeScale, 0);
    EXPECT_TRUE(p.audio->paused());
    p.world.run(50, 0.02);
    // The frame that reads the background events still adds its 0.02 s; the 50 frames after it add
    // nothing.
    EXPECT_NEAR(p.world.time().time, before + 0.02, 1e-9) << "no game time passes behind";

    p.toForeground();
    EXPECT_FALSE(p.device->inBackground());
    EXPECT_EQ(p.world.time().timeScale, 1);
    EXPECT_FALSE(p.audio->paused());
    p.world.frame(0.02);
    EXPECT_GT(p.world.time().time, before + 0.02);
    // Both callbacks see scale 0: the world is stopped before the pause is announced and set going
    // again only after the resume is. The six decimals come from std::to_string.
    EXPECT_EQ(p.seen, (std::vector<std::string>{"paused at scale 0.000000",
                                                "resumed at scale 0.000000"}));
}

TEST(Lifecycle, ComingBackRestoresTheStateTheGameWasIn) {
    struct Case {
        const char* what;
        float scale;
        bool audioPaused;
        // Zero is a real request, to stay frozen, so a negative number has to stand for none.
        float askedMeanwhile; // < 0: the game asked for nothing while away
        float expectScale;
    };
    const Case cases[] = {
        {"running", 1, false, -1, 1},
        {"slowed", 0.25f, false, -1, 0.25f},
        {"a frozen offer stays frozen", 0, true, -1, 0},
        {"the scale asked for meanwhile wins", 0, true, 1, 1},
    };
    for (const auto& c : cases) {
        // A new phone for each case, so no scale or pause carries over from the one before.
        Phone p;
        p.world.time().timeScale = c.scale;
        p.audio->setPaused(c.audioPaused);
        p.toBackground();
        // Set while in the background, so in the last case the return must keep this 1 and not put
        // back the 0 from before. The sound is still restored on its own, to paused.
        if (c.askedMeanwhile >= 0) p.world.time().timeScale = c.askedMeanwhile;
        p.toForeground();
        EXPECT_FLOAT_EQ(p.world.time().timeScale, c.expectScale) << c.what;
        EXPECT_EQ(p.audio->paused(), c.audioPaused) << c.what;
    }
}

TEST(Lifecycle, LowMemoryDropsTheRegisteredCachesAndTheGameGoesOn) {
    Phone p;
    LogCapture log;
    int dropped = 0;
    // Two droppers, so that a later one replacing an earlier one would show as a count of 1.
    p.device->addCacheDropper([&] { ++dropped; });
    p.device->addCacheDropper([&] { ++dropped; });
    p.send(SDL_APP_LOWMEMORY);
    p.world.frame(0.02);
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(p.device->record().lowMemoryWarnings, 1);
    // One line for the warning, not one for each cache dropped.
    EXPECT_EQ(log.count("Device: the system is low on memory; dropping caches"), 1);
    EXPECT_EQ(p.world.time().timeScale, 1);
}
