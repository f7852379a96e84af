/*
 * Imitates an ads network with a queue of timed jobs run by one worker thread. Public calls come
 * in on the main thread, change its state and queue a job through after(); the job decides the
 * outcome, raises the notifications and posts changes of main-thread state back through toMain().
 * Time moves only in beginFrame(), which publishes the frame's time and waits until nothing due is
 * left, so jobs with a positive delay run while the main thread stands still. A full-screen ad
 * goes from load to requestShow(), showCreative(), runClock() each frame and finally close(),
 * which gives the game back its time scale, sound and input.
 */
#include "engine/platform/TestAds.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace eng {

namespace {
const AdError kNoFill{3, "No fill."};
const AdError kNetwork{2, "Network error: the request timed out."};
const AdError kInvalidUnit{1, "Invalid ad unit id."};
const AdError kShowFailed{0, "The ad could not be shown: the creative failed to render."};
const AdError kNotReady{4, "The ad has already been shown or was never loaded."};
const AdError kBusy{5, "Another full-screen ad is on screen."};

const AdReward kReward{"level skip", 1};
// 1500 millionths of a dollar, so 0.0015 USD, reported for banners and full-screen ads alike.
const AdValue kValue{1500, "USD"};

// Handlers are optional: an empty one is skipped, where calling it would throw
// std::bad_function_call.
template <class F, class... A> void call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}
} // namespace

std::optional<TestAdsMode> parseTestAdsMode(std::string_view name) {
    if (name == "test") return TestAdsMode::Test;
    if (name == "none") return TestAdsMode::None;
    if (name == "flaky") return TestAdsMode::Flaky;
    return std::nullopt;
}

// ---- a full-screen ad: its state lives on the main thread; the worker only raises its
// notifications, and none after destroy ------------------------------------------------------
class TestAds::FullScreen : public FullScreenAd, public std::enable_shared_from_this<FullScreen> {
  public:
    FullScreen(TestAds& service, AdKind kind, std::string unitId, std::string response)
        : service_(service), kind_(kind), unitId_(std::move(unitId)),
          response_(std::move(response)) {}

    AdKind kind() const override { return kind_; }
    // Being loaded needs no flag here: load() hands an ad to its caller only after the load
    // succeeded.
    bool canShow() const override { return !shown_ && !destroyed_; }
    void setEvents(FullScreenAdEvents events) override { events_ = std::move(events); }
    void show(std::function<void(AdReward)> onReward) override {
        // The queued jobs share ownership of the ad, so it outlives a caller that drops it before
        // its notifications are raised. This needs an ad made by make_shared.
        service_.requestShow(shared_from_this(), std::move(onReward));
    }
    void destroy() override { destroyed_ = true; }
    std::string responseInfo() const override { return response_; }

    const std::string& unitId() const { return unitId_; }
    void markShown() { shown_ = true; }
    bool rewardedKind() const {
        return kind_ == AdKind::Rewarded || kind_ == AdKind::RewardedInterstitial;
    }
    // Worker side.
    template <class F, class... A> void raise(F FullScreenAdEvents::*which, A&&... a) const {
        // The test is made when the job runs, not when it was queued, so jobs still waiting when
        // destroy() is called stay silent.
        if (!destroyed_) call(events_.*which, std::forward<A>(a)...);
    }

  private:
    TestAds& service_;
    AdKind kind_;
    std::string unitId_;
    std::string response_;
    FullScreenAdEvents events_;
    bool shown_ = false;
    // Atomic because destroy() writes it on the main thread and the worker reads it; shown_ stays
    // on the main thread and needs no such care.
    std::atomic<bool> destroyed_{false};
};

// A banner whose requests are answered by the worker, while what decides its visibility (visible_,
// loaded_) changes on the main thread only. It is drawn when it is shown, loaded and not
// destroyed, in whichever order show() and the load came.
class TestAds::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
  public:
    Banner(TestAds& service, std::string unitId, AdSize size, AdPosition position)
        : service_(service), unitId_(std::move(unitId)), size_(size), position_(position) {}

    void setEvents(BannerEvents events) override { events_ = std::move(events); }
    void load(const AdRequest&) override {
        ++service_.counts_.loads;
        const bool validUnit = isAdUnitId(unitId_);
        service_.after(service_.timing_.load, [self = shared_from_this(), validUnit] {
            TestAds& s = self->service_;
            // The order matters: the generator is drawn from only for a valid unit in Flaky mode.
            // A draw in other cases would shift the results of all later ones.
            const bool fail = !validUnit || s.mode_ == TestAdsMode::None ||
                              (s.mode_ == TestAdsMode::Flaky && s.roll(flakyLoadFailure));
            if (fail) {
                s.toMain([&s] { ++s.counts_.loadFailures; });
                // A malformed id outranks the mode, so in None mode it reports kInvalidUnit rather
                // than kNoFill.
                const AdError e = !validUnit ? kInvalidUnit
                                  : s.mode_ == TestAdsMode::None ? kNoFill
                                                                 : kNetwork;
                if (!self->destroyed_) call(self->events_.failedToLoad, e);
                return;
            }
            // Posted rather than written here, as onScreen() reads loaded_ on the main thread; the
            // banner appears once that queue has run.
            s.toMain([self] { self->loaded_ = true; });
            if (!self->destroyed_) call(self->events_.loaded);
        });
    }
    void show() override {
        visible_ = true;
        // Only the first show() that finds the banner loaded earns an impression; hiding and
        // showing it again adds none.
        if (loaded_ && !impressed_) {
            impressed_ = true;
            service_.after(service_.timing_.notify, [self = shared_from_this()] {
                if (self->destroyed_) return;
                call(self->events_.impression);
                call(self->events_.paid, kValue);
            });
        }
    }
    void hide() override { visible_ = false; }
    void destroy() override {
        destroyed_ = true;
        visible_ = false;
    }

    bool onScreen() const { return visible_ && loaded_ && !destroyed_; }
    ShownBanner describe() const { return {unitId_, size_, position_}; }

  private:
    TestAds& service_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    BannerEvents events_;
    bool loaded_ = false, visible_ = false, impressed_ = false;
    std::atomic<bool> destroyed_{false};
};

// ---- the service ----------------------------------------------------------------------------

TestAds::TestAds(World& world, TestAdsMode mode, std::uint64_t seed, TestAdsTiming timing)
    : world_(world), mode_(mode), timing_(timing), random_(seed ^ 0x7e57ad5ULL),
      worker_([this] { workerLoop(); }) {}

// Jobs still queued are dropped without running, but one already running is finished first. The
// join must come before the members go, since the worker uses them.
TestAds::~TestAds() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

TestAds* TestAds::of(World& world) {
    return world.subsystem<TestAds>();
}

// The delay counts from this frame's time, not from the moment of the call: asked for at 10.0 with
// a delay of 1.0, the job runs in the first frame whose time is at least 11.0.
void TestAds::after(double delay, std::function<void()> run) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{now_ + delay, nextSeq_++, std::move(run)});
    }
    wake_.notify_all();
}

bool TestAds::jobDue() const {
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.due <= clock_; });
}

void TestAds::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || jobDue(); });
        if (stop_) return;
        // The earliest due job first; jobs due together run in the order they were asked for.
        auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        // Taken out of the list before the lock is released, because the job may itself call
        // after(), and a growing vector would move its elements.
        Job job = std::move(*next);
        jobs_.erase(next);
        // Marks the job that is no longer in jobs_ but not done yet; without it beginFrame() would
        // see an empty list and go on too early.
        busy_ = true;
        // Run without the lock: a handler that loads or shows an ad ends in after(), which takes
        // the same mutex.
        lock.unlock();
        job.run();
        lock.lock();
        busy_ = false;
        if (!jobDue()) idle_.notify_all();
    }
}

// Draws from 0 up to but not including 1: with a probability of 0.35 a draw of 0.2 is a hit and
// 0.35 is not. Jobs run in a fixed order, so a seed gives the same sequence again.
bool TestAds::roll(double probability) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

void TestAds::toMain(std::function<void()> fn) {
    world_.mainThread().post(std::move(fn));
}

void TestAds::beginFrame(World& world) {
    now_ = world.time().realtimeSinceStartup;
    {
        std::unique_lock lock(mutex_);
        clock_ = now_;
        wake_.notify_all();
        // Also covers jobs that handlers add and that are already due. A handler must not wait for
        // the main thread, which is itself waiting here.
        idle_.wait(lock, [&] { return !busy_ && !jobDue(); });
    }
    followWindow();
    runClock();
}

// The response number starts at 1 and counts each full-screen load asked for, including those that
// fail later.
std::string TestAds::nextResponseInfo(AdKind kind, const std::string& unitId) {
    return std::string("{ \"service\": \"test ads\", \"kind\": \"") + adKindName(kind) +
           "\", \"unit\": \"" + unitId + "\", \"response\": " + std::to_string(++responses_) +
           " }";
}

// Completes in each mode, and the other calls do not check that it has.
void TestAds::initialize(std::function<void()> onComplete) {
    after(timing_.initialise, [done = std::move(onComplete)] { call(done); });
}

std::shared_ptr<BannerView> TestAds::createBanner(const std::string& unitId, AdSize size,
                                                  AdPosition position) {
    auto banner = std::make_shared<Banner>(*this, unitId, size, position);
    // The service holds banners weakly, so the caller's pointer (or a pending job) keeps one
    // alive; dead entries are swept when the next is made.
    std::erase_if(banners_, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

void TestAds::load(AdKind kind, const std::string& unitId, const AdRequest&, AdLoadCallback done,
                   ScreenOrientation) {
    ++counts_.loads;
    // Made here and not in the job because the response counter belongs to the main thread. If the
    // load fails, the ad is simply let go with the job.
    auto ad = std::make_shared<FullScreen>(*this, kind, unitId, nextResponseInfo(kind, unitId));
    const bool validUnit = isAdUnitId(unitId);
    after(timing_.load, [this, ad, validUnit, done = std::move(done)] {
        const bool fail = !validUnit || mode_ == TestAdsMode::None ||
                          (mode_ == TestAdsMode::Flaky && roll(flakyLoadFailure));
        if (!fail) {
            call(done, ad, std::nullopt);
            return;
        }
        toMain([this] { ++counts_.loadFailures; });
        call(done, nullptr, !validUnit ? kInvalidUnit : mode_ == TestAdsMode::None ? kNoFill : kNetwork);
    });
}

int TestAds::addAppStateListener(AppStateListener listener) {
    appListeners_[nextListener_] = std::move(listener);
    // Ids rise from 1 and are not reused, so removing an old id cannot hit a newer listener.
    return nextListener_++;
}

void TestAds::removeAppStateListener(int id) {
    appListeners_.erase(id);
}

void TestAds::raiseAppState(AppState state) {
    // Copied on the main thread so the worker never touches the map. A listener removed before the
    // job runs still hears this change.
    std::vector<AppStateListener> listeners;
    for (auto& [id, l] : appListeners_) listeners.push_back(l);
    after(timing_.notify, [listeners = std::move(listeners), state] {
        for (auto& l : listeners) call(l, state);
    });
}

void TestAds::followWindow() {
    Device* device = Device::of(world_);
    if (!device) return;
    const bool background = device->inBackground() || !device->hasFocus();
    // Reports changes only. The flag starts as foreground, so a window that opens with focus
    // raises nothing.
    if (background == windowBackground_) return;
    windowBackground_ = background;
    raiseAppState(background ? AppState::Background : AppState::Foreground);
}

void TestAds::requestShow(const std::shared_ptr<FullScreen>& ad,
                          std::function<void(AdReward)> onReward) {
    // showInFlight_ covers the gap between accepting a show and the creative appearing. If A and B
    // are shown in one frame, A is accepted and B gets kBusy but stays showable; a second show of
    // A gets kNotReady.
    if (!ad->canShow() || showing_ || showInFlight_) {
        const AdError e = ad->canShow() ? kBusy : kNotReady;
        after(timing_.notify, [ad, e] { ad->raise(&FullScreenAdEvents::failedToShow, e); });
        return;
    }
    // Used up on acceptance, so an ad whose show fails at random cannot be tried again; the game
    // has to load another.
    ad->markShown();
    showInFlight_ = true;
    after(timing_.notify, [this, ad, onReward = std::move(onReward)]() mutable {
        if (mode_ == TestAdsMode::Flaky && roll(flakyShowFailure)) {
            toMain([this] {
                showInFlight_ = false;
                ++counts_.showFailures;
            });
            ad->raise(&FullScreenAdEvents::failedToShow, kShowFailed);
            return;
        }
        // The creative changes the time scale, audio and input, which are main-thread state, so
        // the worker only posts it.
        toMain([this, ad, onReward = std::move(onReward)]() mutable {
            showCreative(ad, std::move(onReward));
        });
        ad->raise(&FullScreenAdEvents::opened);
        ad->raise(&FullScreenAdEvents::impression);
        ad->raise(&FullScreenAdEvents::paid, kValue);
    });
}

void TestAds::showCreative(const std::shared_ptr<FullScreen>& ad,
                      std::function<void(AdReward)> onReward) {
    // Cleared in the same main-thread step that fills showing_, so no other show can slip in
    // between.
    showInFlight_ = false;
    ++counts_.shows;
    OnScreen s;
    s.info.kind = ad->kind();
    s.info.unitId = ad->unitId();
    s.info.secondsLeft = ad->rewardedKind() ? timing_.videoSeconds : 0;
    s.ad = ad;
    s.onReward = std::move(onReward);
    s.openedAt = now_;
    showing_ = std::move(s);
    // Called after the move into showing_, so that the audio state is remembered in the record
    // close() will read.
    takeOver(true, showing_->audioWasPaused);
}

// While a full-screen ad is up it has the screen, the speakers and the controls, and the game
// stands still behind it, as a phone pauses the game under a full-screen ad.
void TestAds::takeOver(bool on, bool& audioWasPaused) {
    Time& time = world_.time();
    if (on) {
        gameTimeScale_ = time.timeScale;
        time.timeScale = 0;
    } else {
        time.timeScale = gameTimeScale_;
    }
    if (Audio* audio = Audio::of(world_)) {
        if (on) audioWasPaused = audio->paused();
        // Pauses when taking over; when giving back it restores what was found, so sound the game
        // had paused itself stays paused.
        audio->setPaused(on || audioWasPaused);
    }
    if (Input* input = Input::of(world_)) input->blockGame(on);
}

void TestAds::runClock() {
    if (!showing_) return;
    // The game asked for another time scale meanwhile (a level leaving resumes the game before
    // it loads the next scene): that is the scale it gets back when the ad closes.
    if (Time& time = world_.time(); time.timeScale != 0) {
        gameTimeScale_ = time.timeScale;
        time.timeScale = 0;
    }
    Showing& s = showing_->info;
    // Measured from the opening time rather than summed per frame, so no rounding builds up.
    s.elapsed = now_ - showing_->openedAt;
    const bool rewardedKind = showing_->ad->rewardedKind();
    // With the default timing an interstitial can be closed after 3 seconds and a rewarded video
    // after 5, though its reward comes at 15: closing at 12 leaves 3 seconds and no reward.
    s.closable = s.elapsed >= (rewardedKind ? timing_.rewardedCloseAfter : timing_.closeAfter);
    if (!rewardedKind) return;
    s.secondsLeft = std::max(0.0, timing_.videoSeconds - s.elapsed);
    // The rewarded flag lets the reward through once, however long the ad stays up afterwards.
    if (s.secondsLeft > 0 || s.rewarded) return;
    s.rewarded = true;
    ++counts_.rewards;
    // The handler is copied, since the ad may be closed and showing_ emptied before the job runs.
    after(timing_.notify, [onReward = showing_->onReward] { call(onReward, kReward); });
}

void TestAds::close() {
    if (!showing_ || !showing_->info.closable) return;
    // Moved out and cleared first: the ad stays alive for its closed notification, while showing()
    // is null at once and another ad may be shown.
    OnScreen s = std::move(*showing_);
    showing_.reset();
    ++counts_.closes;
    takeOver(false, s.audioWasPaused);
    after(timing_.notify, [ad = s.ad] { ad->raise(&FullScreenAdEvents::closed); });
}

// A tap only notifies; the ad stays up, and each tap raises clicked again.
void TestAds::click() {
    if (!showing_) return;
    after(timing_.notify, [ad = showing_->ad] { ad->raise(&FullScreenAdEvents::clicked); });
}

std::vector<TestAds::ShownBanner> TestAds::visibleBanners() const {
    std::vector<ShownBanner> out;
    for (auto& weak : banners_)
        if (auto b = weak.lock(); b && b->onScreen()) out.push_back(b->describe());
    return out;
}

} // namespace eng
