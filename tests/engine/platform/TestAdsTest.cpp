// The test-ads service: notifications come from its own thread after their latency, the modes
// fail as they say, and a seeded flaky run repeats exactly.

#include "engine/platform/TestAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace {

// A unit id that Test mode fills; the cases further down pair it with ids that are refused.
constexpr const char* kUnit = "ca-app-pub-3940256099942544/1033173712";

// The world owns the ads subsystem and ads only refers to it. Members are built in declaration
// order, so world has to stay above ads.
struct Service {
    eng::World world;
    eng::TestAds& ads;
    explicit Service(eng::TestAdsMode mode, std::uint64_t seed = 5)
        : ads(world.addSubsystem(std::make_unique<eng::TestAds>(world, mode, seed))) {}
    // Adding 0.5 rounds to the nearest whole frame, so a quotient just under a whole number
    // doesn't lose one: 0.9 s is 18 frames of 0.05 s, 0.2 s is 4.
    void seconds(double s) { world.run(static_cast<int>(s / 0.05 + 0.5), 0.05); }
};

// Where and when a load's answer arrived, and what it said.
struct LoadResult {
    std::thread::id thread;
    bool filled = false;
    std::string error;
};

// The callback keeps a reference to out, so the result must stay alive and in place until the
// answer has arrived.
eng::AdLoadCallback record(LoadResult& out) {
    return [&out](std::shared_ptr<eng::FullScreenAd> ad, std::optional<eng::AdError> e) {
        out.thread = std::this_thread::get_id();
        out.filled = ad != nullptr;
        out.error = e ? e->message : "";
    };
}

TEST(TestAdsTest, LoadAnswersOnTheServiceThreadAfterItsLatency) {
    Service s(eng::TestAdsMode::Test);
    LoadResult r;
    s.world.frame(0.05);
    s.ads.load(eng::AdKind::Interstitial, kUnit, {}, record(r),
               eng::ScreenOrientation::Landscape);
    // Nothing may arrive within 18 frames (0.9 s); four more bring the total to 1.1 s, by which
    // time the ad must be there.
    s.seconds(0.9);
    EXPECT_FALSE(r.filled);
    s.seconds(0.2);
    EXPECT_TRUE(r.filled);
    // An id never written to also differs from this thread's, so this check counts only together
    // with the fill above.
    EXPECT_NE(r.thread, std::this_thread::get_id());
}

TEST(TestAdsTest, ModesAndBadUnitsFailAsTheySay) {
    struct Case {
        eng::TestAdsMode mode;
        std::string unit;
        bool filled;
        std::string error;
    };
    // A good unit in None mode and bad units in Test mode keep the two causes of failure apart. A
    // fill expects an empty error because record() writes "" when no error is passed.
    for (const Case& c : std::vector<Case>{
             {eng::TestAdsMode::Test, kUnit, true, ""},
             {eng::TestAdsMode::None, kUnit, false, "No fill."},
             {eng::TestAdsMode::Test, "", false, "Invalid ad unit id."},
             {eng::TestAdsMode::Test, "ca-app-pub-1234/5678", false, "Invalid ad unit id."}}) {
        Service s(c.mode);
        LoadResult r;
        s.ads.load(eng::AdKind::Rewarded, c.unit, {}, record(r),
                   eng::ScreenOrientation::Landscape);
        s.seconds(1.2);
        EXPECT_EQ(r.filled, c.filled) << c.unit;
        EXPECT_EQ(r.error, c.error) << c.unit;
    }
}

// Every call builds a new service, so equal seeds start from the same state, and outcomes are
// returned in request order.
std::vector<bool> flakyLoads(std::uint64_t seed) {
    Service s(eng::TestAdsMode::Flaky, seed);
    // Sized once and never grown: each callback holds a reference to its own element, which a
    // reallocation would leave dangling.
    std::vector<LoadResult> results(20);
    for (auto& r : results)
        s.ads.load(eng::AdKind::Interstitial, kUnit, {}, record(r),
                   eng::ScreenOrientation::Landscape);
    s.seconds(1.2);
    std::vector<bool> filled;
    for (auto& r : results) filled.push_back(r.filled);
    return filled;
}

TEST(TestAdsTest, FlakyOutcomesFollowTheSeed) {
    const auto a = flakyLoads(9);
    EXPECT_EQ(a, flakyLoads(9));
    // Without both outcomes among the 20 loads, the equality above would also hold for a service
    // that always fills or always fails.
    EXPECT_NE(std::count(a.begin(), a.end(), true), 0);
    EXPECT_NE(std::count(a.begin(), a.end(), false), 0);
}

TEST(TestAdsTest, ShownAdClosesOnlyOnceItsCloseControlShows) {
    Service s(eng::TestAdsMode::Test);
    std::shared_ptr<eng::FullScreenAd> ad;
    s.ads.load(eng::AdKind::Interstitial, kUnit, {},
               [&](std::shared_ptr<eng::FullScreenAd> a, std::optional<eng::AdError>) { ad = a; },
               eng::ScreenOrientation::Landscape);
    s.seconds(1.2);
    ASSERT_TRUE(ad && ad->canShow());
    // Atomic because the closed event may be raised on the service's thread while this one reads
    // the count.
    std::atomic<int> closed{0};
    eng::FullScreenAdEvents events;
    events.closed = [&] { ++closed; };
    ad->setEvents(events);
    ad->show();
    EXPECT_FALSE(ad->canShow());
    s.seconds(0.2);
    ASSERT_TRUE(s.ads.showing());
    s.ads.close();
    s.seconds(0.2);
    EXPECT_TRUE(s.ads.showing()); // too early
    // The early request is not remembered: the ad goes away only after a second close(), made
    // about 3.4 s after show(), and closed is raised once in total.
    s.seconds(3);
    s.ads.close();
    s.seconds(0.2);
    EXPECT_FALSE(s.ads.showing());
    EXPECT_EQ(closed, 1);
}

} // namespace
