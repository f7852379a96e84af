#pragma once
// A front-end screen under test: a World with input, device services and silent audio, a main
// camera, scenes by name that the screens route to, and a recorder of the ad facade's calls
// with the game time they came at.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsAdopter.h"

// The scenes the front end routes between, empty but for a camera.
inline eng::SceneRegistry routedScenes() {
    eng::SceneRegistry r;
    for (const char* name : {"splash", "loading", "menu2", "store", "MissionsNew", "mission2",
                             "Scene0d a", "Scene1d", "Scene2d", "Scene3d", "Scene4d", "Scene2d 1",
                             "Scene1d 1", "Scene5d", "Scene6d"})
        r.add(name, [](eng::World& w) { w.createObject("Main Camera").addComponent<eng::Camera>(); });
    return r;
}

struct AdsRecorder {
    struct Call {
        std::string what;
        double at;
    };
    eng::World* world = nullptr;
    std::vector<Call> calls;

    void banner() { note("banner"); }
    void rectBanner() { note("rectBanner"); }
    void hideBanner() { note("hideBanner"); }
    void hideRectBanner() { note("hideRectBanner"); }
    void interstitial() { note("interstitial"); }
    void event(std::string_view e) { note("event:" + std::string(e)); }

    void attach(eng::World& w) {
        world = &w;
        using A = game::AdsAdopter;
        A::banner->add(this, &AdsRecorder::banner);
        A::rectBanner->add(this, &AdsRecorder::rectBanner);
        A::hideBanner->add(this, &AdsRecorder::hideBanner);
        A::hideRectBanner->add(this, &AdsRecorder::hideRectBanner);
        A::admobInterstitial->add(this, &AdsRecorder::interstitial);
        A::firebaseDelegate->add(this, &AdsRecorder::event);
    }
    // The game time of the first call named `what`, or -1.
    double firstAt(std::string_view what) const {
        for (auto& c : calls)
            if (c.what == what) return c.at;
        return -1;
    }
    int count(std::string_view what) const {
        int n = 0;
        for (auto& c : calls) n += c.what == what;
        return n;
    }

private:
    void note(std::string what) { calls.push_back({std::move(what), world->time().time}); }
};

struct FrontEndFixture {
    static constexpr double Step = 1.0 / 60;

    eng::World world{routedScenes()};
    eng::Input& input = world.addSubsystem(std::make_unique<eng::Input>(world));
    eng::Device& device = world.addSubsystem(std::make_unique<eng::Device>(world));
    eng::Audio& audio = eng::Audio::install(world, {.device = false});
    AdsRecorder ads;

    FrontEndFixture() {
        ads.attach(world);
        eng::GameObject& camera = world.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<eng::Camera>();
    }

    void run(double seconds) { world.run(static_cast<int>(seconds / Step + 0.5), Step); }
    void frames(int n = 1) { world.run(n, Step); }
    // Runs frame by frame until `done` holds (at most `seconds`); the game time then.
    template <class Pred> double runUntil(Pred done, double seconds = 120) {
        for (int i = 0; i < static_cast<int>(seconds / Step) && !done(); ++i) frames();
        return world.time().time;
    }
    void tapKey(eng::KeyCode key) {
        input.pressKey(key);
        frames();
        input.releaseKey(key);
        frames();
    }
    // The clips played at a point that are still around, with their volumes, oldest first.
    struct Shot {
        std::string clip;
        float volume;
    };
    std::vector<Shot> oneShots() const {
        std::vector<Shot> out;
        for (auto* s : world.findObjectsOfType<eng::AudioSource>())
            if (s->gameObject().name() == "One shot audio" && s->clip())
                out.push_back({s->clip()->name(), s->volume});
        return out;
    }
    std::vector<std::string> oneShotClips() const {
        std::vector<std::string> out;
        for (auto& s : oneShots()) out.push_back(s.clip);
        return out;
    }
};

inline eng::AudioClipPtr silentClip(const std::string& name, float seconds = 3.0f) {
    return eng::makeMonoClip(name, 8000, std::vector<float>(static_cast<std::size_t>(8000 * seconds)));
}
