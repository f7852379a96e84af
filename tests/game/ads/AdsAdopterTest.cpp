/*
 * Runs AdsAdopter's static show, hide and log calls against its slots, each a list of bound member
 * functions that the call invokes in the order they were added. A table pairs the calls with their
 * slots and log labels, so one loop can put them all through the same check. Probes append to one
 * shared list, which lets a test compare both who was called and in what order. The slots are
 * static and outlive a single test, so a new World has to empty them before receivers are added.
 */
#include "game/ads/AdsAdopter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/state/MissionHud.h"

namespace {

using game::AdsAdopter;
using testing::ElementsAre;
using testing::IsEmpty;
using Slot = eng::ClassStatic<AdsAdopter::AdsDelegate>;

// Records every call it receives into a shared list.
struct Probe {
    // Not owned: the list has to outlive the probe and any slot entry that still points at it.
    std::vector<std::string>* calls;
    std::string name;
    // Two methods with the same signature let a test bind one target twice and tell the entries
    // apart.
    void a() { calls->push_back(name + ".a"); }
    void b() { calls->push_back(name + ".b"); }
    void text(std::string_view msg) { calls->push_back(name + ":" + std::string(msg)); }
};

class AdsAdopterTest : public testing::Test {
  protected:
    eng::World world; // starts every test with empty slots
    eng::LogCapture log;
    std::vector<std::string> calls;
    Probe x{&calls, "x"};
    Probe y{&calls, "y"};
};

// The label is the exact start of the log line, so it can differ from the slot's name, as "hide
// banner" does.
struct SlotOperation {
    void (*show)();
    Slot* slot;
    const char* label;
};

// The firebase slot is not in the table, because its call takes a text and does not fit the show
// pointer; tests that need it add it by hand.
const SlotOperation slotOperations[] = {
    {AdsAdopter::showBanner, &AdsAdopter::banner, "banner"},
    {AdsAdopter::showRectBanner, &AdsAdopter::rectBanner, "rectBanner"},
    {AdsAdopter::hideBannerMethod, &AdsAdopter::hideBanner, "hide banner"},
    {AdsAdopter::hideRectBannerMethod, &AdsAdopter::hideRectBanner, "hide RectBanner"},
    {AdsAdopter::showAdmobInterstitial, &AdsAdopter::admobInterstitial, "admobInterstitial"},
    {AdsAdopter::showZentriInterstitial, &AdsAdopter::zentriInterstitial, "zentriInterstitial"},
    {AdsAdopter::showAdmobZentriInterstitial, &AdsAdopter::admobZentriInterstitial,
     "admobZentriInterstitial"},
    {AdsAdopter::showZentriAdmobInterstitial, &AdsAdopter::zentriAdmobInterstitial,
     "zentriAdmobInterstitial"},
    {AdsAdopter::showRewardedAdmob, &AdsAdopter::rewardedAdmob, "rewardedAdmob"},
    {AdsAdopter::showRewardedZentri, &AdsAdopter::rewardedZentri, "rewardedZentri"},
    {AdsAdopter::showRewardedZentriAdmob, &AdsAdopter::rewardedZentriAdmob, "rewardedZentriAdmob"},
    {AdsAdopter::showRewardedAdmobZentri, &AdsAdopter::rewardedAdmobZentri, "rewardedAdmobZentri"},
    {AdsAdopter::loadFbInterstitial, &AdsAdopter::fbInterstitialReq, "fbInterstitialReq"},
    {AdsAdopter::showFbInterstitial, &AdsAdopter::fbInterstitial, "fbInterstitial"},
};

TEST_F(AdsAdopterTest, EmptySlotOnlyWritesItsNullLine) {
    for (const auto& op : slotOperations) {
        // The capture accumulates, so without this the second pass would also see the line of the
        // first.
        log.clear();
        op.show();
        EXPECT_THAT(log.texts(eng::LogLevel::Debug),
                    ElementsAre(std::string(op.label) + " delegate is null"));
    }
    log.clear();
    AdsAdopter::logEvent("game_started");
    EXPECT_THAT(log.texts(), ElementsAre("firebaseDelegate delegate is null"));
}

// Every slot holds x.a throughout, and y.b marks just the slot under test. A call that ran a wrong
// slot would give x.a alone, and one that ran an extra slot would add another x.a, so the exact
// list catches both.
TEST_F(AdsAdopterTest, FilledSlotRunsOnlyItsOwnOperationsThenLogs) {
    for (const auto& op : slotOperations)
        (*op.slot)->add(&x, &Probe::a);
    for (const auto& op : slotOperations) {
        (*op.slot)->add(&y, &Probe::b);
        calls.clear();
        log.clear();
        op.show();
        EXPECT_THAT(calls, ElementsAre("x.a", "y.b")) << op.label;
        EXPECT_THAT(log.texts(eng::LogLevel::Debug),
                    ElementsAre(std::string(op.label) + " delegate Invoked"));
        (*op.slot)->remove(&y, &Probe::b);
    }
}

// Both receivers get the unchanged text, in the order they were added, while the log gets a single
// line for the whole call and not one per receiver.
TEST_F(AdsAdopterTest, LogEventHandsTheTextToEveryReceiver) {
    AdsAdopter::firebaseDelegate->add(&x, &Probe::text);
    AdsAdopter::firebaseDelegate->add(&y, &Probe::text);
    AdsAdopter::logEvent("level_5_failed");
    EXPECT_THAT(calls, ElementsAre("x:level_5_failed", "y:level_5_failed"));
    EXPECT_THAT(log.texts(), ElementsAre("firebaseDelegate delegate Invoked"));
}

// The list starts as x.a, y.a, x.b, x.a, y.b. Taking out the last x.a leaves x.a, y.a, x.b, y.b;
// taking out the first would leave y.a, x.b, x.a, y.b, which the order check would reject.
TEST_F(AdsAdopterTest, RemoveTakesOutTheLastMatchingEntryOnly) {
    auto& slot = AdsAdopter::banner.get();
    slot.add(&x, &Probe::a);
    slot.add(&y, &Probe::a);
    slot.add(&x, &Probe::b);
    slot.add(&x, &Probe::a);
    slot.add(&y, &Probe::b);

    slot.remove(&x, &Probe::a); // the fourth entry, not the first
    slot.invoke();
    EXPECT_THAT(calls, ElementsAre("x.a", "y.a", "x.b", "y.b"));

    calls.clear();
    // An entry matches on target and method together, so y.b survives both removals.
    slot.remove(&y, &Probe::a);
    slot.remove(&y, &Probe::a); // no longer there: nothing changes
    slot.invoke();
    EXPECT_THAT(calls, ElementsAre("x.a", "x.b", "y.b"));
}

TEST_F(AdsAdopterTest, AnOperationThatChangesItsSlotTakesEffectNextTime) {
    struct SelfRemoving {
        std::vector<std::string>* calls;
        void once() {
            calls->push_back("once");
            AdsAdopter::banner->remove(this, &SelfRemoving::once);
        }
    } once{&calls};
    AdsAdopter::banner->add(&once, &SelfRemoving::once);
    AdsAdopter::banner->add(&x, &Probe::a);

    AdsAdopter::showBanner();
    AdsAdopter::showBanner();
    EXPECT_THAT(calls, ElementsAre("once", "x.a", "x.a"));
}

// The entry of the destroyed component stays in the slot and is passed over when the slot is
// invoked. Since x.a comes after it in the list, the check also shows that a dead target does not
// end the call early.
TEST_F(AdsAdopterTest, DestroyedTargetIsSkipped) {
    struct Adapter : eng::Behaviour {
        std::vector<std::string>* calls = nullptr;
        void showbanner() { calls->push_back("adapter"); }
    };
    auto& object = world.createObject("Ads");
    auto& adapter = object.addComponent<Adapter>();
    adapter.calls = &calls;
    AdsAdopter::banner->add(&adapter, &Adapter::showbanner);
    AdsAdopter::banner->add(&x, &Probe::a);

    world.destroy(object);
    world.frame(1 / 60.0);
    AdsAdopter::showBanner();
    EXPECT_THAT(calls, ElementsAre("x.a"));
}

TEST_F(AdsAdopterTest, CompositePlacementsBorrowTheirSlots) {
    const std::tuple<void (*)(), Slot*, const char*> cases[] = {
        {AdsAdopter::showSplashAd, &AdsAdopter::admobInterstitial,
         "admobInterstitial delegate Invoked"},
        {AdsAdopter::showFailedAds, &AdsAdopter::banner, "banner delegate Invoked"},
        {AdsAdopter::showCompletedAds, &AdsAdopter::banner, "banner delegate Invoked"},
    };
    for (const auto& op : slotOperations)
        (*op.slot)->add(&y, &Probe::b);
    for (auto [show, slot, line] : cases) {
        (*slot)->add(&x, &Probe::a);
        calls.clear();
        log.clear();
        show();
        EXPECT_THAT(calls, ElementsAre("y.b", "x.a")) << line;
        // Read without a level filter, so a line from a second slot, at whatever level, would fail
        // the case.
        EXPECT_THAT(log.texts(), ElementsAre(line));
        (*slot)->remove(&x, &Probe::a);
    }
}

// Both lists must stay empty: not even a null or Invoked line may be written, which shows that no
// slot was consulted through its logging call.
TEST_F(AdsAdopterTest, PausedAdsDoNothingEvenWithEverySlotFilled) {
    for (const auto& op : slotOperations)
        (*op.slot)->add(&x, &Probe::a);
    AdsAdopter::firebaseDelegate->add(&x, &Probe::text);
    AdsAdopter::showPausedAds();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(log.texts(), IsEmpty());
}

// Set calls before the first use, as each override dereferences it. Recording dialg as well makes
// an unexpected call to it show up in the exact comparisons.
struct RecordingHud : game::MissionHud {
    std::vector<std::string>* calls = nullptr;
    void dialg() override { calls->push_back("dialg"); }
    void unlockNextLevel() override { calls->push_back("unlockNextLevel"); }
    void next() override { calls->push_back("next"); }
};

// The HUD is not passed in; grantReward finds the running one itself. The order matters: the
// unlock has to come before next leaves the level.
TEST_F(AdsAdopterTest, GrantRewardUnlocksThenLeavesThroughTheRunningHud) {
    auto& hud = world.createObject("HUD").addComponent<RecordingHud>();
    hud.calls = &calls;
    AdsAdopter::grantReward();
    EXPECT_THAT(calls, ElementsAre("unlockNextLevel", "next"));
    EXPECT_THAT(log.texts(), ElementsAre("AdsAdopter grantReward()"));
}

// Covers two ways of having no HUD: none was ever created, and one was created but destroyed. The
// log line is written in both cases, hence twice.
TEST_F(AdsAdopterTest, GrantRewardWithoutARunningHudOnlyLogs) {
    AdsAdopter::grantReward(); // no level has run yet
    auto& object = world.createObject("HUD");
    object.addComponent<RecordingHud>().calls = &calls;
    world.destroy(object); // its level has been left
    world.frame(1 / 60.0);
    AdsAdopter::grantReward();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(log.texts(), ElementsAre("AdsAdopter grantReward()", "AdsAdopter grantReward()"));
}

// Stands outside the fixture because it needs two worlds. The earlier one is still alive when the
// second is built, so it is the construction of a World that empties the slots, not the
// destruction of the old one.
TEST(AdsAdopterSlots, FreshWorldEmptiesEverySlot) {
    std::vector<std::string> calls;
    Probe x{&calls, "x"};
    eng::World earlier;
    for (const auto& op : slotOperations)
        (*op.slot)->add(&x, &Probe::a);
    AdsAdopter::firebaseDelegate->add(&x, &Probe::text);

    eng::World world;
    for (const auto& op : slotOperations)
        EXPECT_TRUE((*op.slot)->empty()) << op.label;
    EXPECT_TRUE(AdsAdopter::firebaseDelegate->empty());
}

} // namespace
