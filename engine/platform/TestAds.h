#pragma once
// The ads service of desktop and test builds. It behaves like a real network in test mode:
// initialisation, loads, shows and closes complete on a worker thread of its own after a
// latency, and every notification is raised on that thread. The game draws what is on screen
// (the full-screen creative and the banners, see showing() and visibleBanners()); while a
// full-screen ad is up the game stands still (time scale 0), its audio is paused and no key,
// axis, button or touch-dispatcher event reaches it — only the ad's own controls take the
// pointer; real-time waits go on.
//
// Latencies count the World's real time, and at the start of every frame the main thread waits
// until the worker has finished what is due by then, so a run with a fixed step repeats exactly
// (its notifications land in the same frames), while the notifications still come from another
// thread.
//
// Modes: Test (everything fills), None (every load fails with "No fill."), Flaky (loads and
// shows fail at random, drawn from the World's seed).

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/platform/MobileAds.h"

namespace eng {

enum class TestAdsMode { Test, None, Flaky };
// "test", "none" or "flaky".
std::optional<TestAdsMode> parseTestAdsMode(std::string_view name);

struct TestAdsTiming {
    double initialise = 0.5; // seconds of real time
    double load = 1.0;
    double notify = 0.05;    // show, close, reward and app-state notifications
    double closeAfter = 3.0; // the close control of an interstitial or app-open ad
    double rewardedCloseAfter = 5.0;
    double videoSeconds = 15.0; // a rewarded video earns its reward when it has run this long
};

class TestAds : public Subsystem, public MobileAds {
  public:
    static constexpr double flakyLoadFailure = 0.35;
    static constexpr double flakyShowFailure = 0.25;

    TestAds(World& world, TestAdsMode mode, std::uint64_t seed, TestAdsTiming timing = {});
    ~TestAds() override;
    TestAds(const TestAds&) = delete;
    TestAds& operator=(const TestAds&) = delete;

    static TestAds* of(World& world);

    TestAdsMode mode() const { return mode_; }
    const TestAdsTiming& timing() const { return timing_; }

    // MobileAds
    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    void load(AdKind kind, const std::string& unitId, const AdRequest& request, AdLoadCallback done,
              ScreenOrientation orientation) override;
    int addAppStateListener(AppStateListener listener) override;
    void removeAppStateListener(int id) override;

    // Step 1 of a frame: lets the worker run what is due, waits for it, follows the window's
    // focus and background state, and runs the clock of the ad on screen.
    void beginFrame(World& world) override;

    // ---- what is on screen ---------------------------------------------------------------
    struct Showing {
        AdKind kind;
        std::string unitId;
        double elapsed = 0;     // seconds of real time on screen
        bool closable = false;  // the close control is shown
        double secondsLeft = 0; // rewarded kinds: the video's countdown
        bool rewarded = false;  // rewarded kinds: the reward has been earned
    };
    // The full-screen ad on screen, or null.
    const Showing* showing() const { return showing_ ? &showing_->info : nullptr; }
    // The close control: does nothing until it is shown. Closing a rewarded video before its
    // countdown ends forfeits the reward.
    void close();
    // A tap on the creative.
    void click();

    struct ShownBanner {
        std::string unitId;
        AdSize size;
        AdPosition position;
    };
    std::vector<ShownBanner> visibleBanners() const;

    // The application went to the background or came back (the window's focus and minimise
    // events raise this too).
    void raiseAppState(AppState state);

    struct Counts {
        int loads = 0, loadFailures = 0, shows = 0, showFailures = 0, closes = 0, rewards = 0;
    };
    Counts counts() const { return counts_; }

  private:
    class FullScreen;
    class Banner;
    friend class FullScreen;
    friend class Banner;

    struct Job {
        double due;
        std::uint64_t seq;
        std::function<void()> run;
    };
    struct OnScreen {
        Showing info;
        std::shared_ptr<FullScreen> ad;
        std::function<void(AdReward)> onReward;
        double openedAt = 0;
        bool audioWasPaused = false;
    };

    // Runs `run` on the worker once `delay` seconds of real time have passed.
    void after(double delay, std::function<void()> run);
    void workerLoop();
    bool jobDue() const; // under mutex_
    // Worker side: a draw from the seeded generator.
    bool roll(double probability);
    // Main-thread work a worker job asks for.
    void toMain(std::function<void()> fn);

    void requestShow(const std::shared_ptr<FullScreen>& ad, std::function<void(AdReward)> onReward);
    void showCreative(const std::shared_ptr<FullScreen>& ad,
                      std::function<void(AdReward)> onReward);
    void takeOver(bool on, bool& audioWasPaused);
    void runClock();
    void followWindow();
    std::string nextResponseInfo(AdKind kind, const std::string& unitId);

    World& world_;
    TestAdsMode mode_;
    TestAdsTiming timing_;
    Counts counts_;
    double now_ = 0; // main thread: real time of this frame

    // Worker and its jobs.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    std::uint64_t nextSeq_ = 0;
    double clock_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::mt19937_64 random_; // worker only
    std::thread worker_;

    // Main thread.
    std::optional<OnScreen> showing_;
    bool showInFlight_ = false;
    std::vector<std::weak_ptr<Banner>> banners_;
    std::map<int, AppStateListener> appListeners_;
    int nextListener_ = 1;
    int responses_ = 0;
    bool windowBackground_ = false;
    float gameTimeScale_ = 1; // the game's time scale, held at 0 while an ad is up
};

} // namespace eng
