/*
 * Checks the rules that change stored values: volumes, boosts, missiles, unlocks, cash, jets,
 * stars, tilt control and the tutorial mark. Most of the work is one table of cases, in which a
 * store is filled from a map, one rule runs, and the full contents are compared with a second map,
 * so an unwanted write fails as surely as a wrong one. The remaining tests cover what the table
 * ignores: the results returned to the caller, and the volume bar over repeated presses.
 */
#include "game/state/StoredRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>

namespace {

using eng::SettingValue;
using Entries = std::map<std::string, SettingValue>;
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
namespace stored = game::stored;

// Builds a store from a map, choosing the setter by the type each variant holds. Exactly one of
// the three branches matches an entry, so an int 0 and a float 0 stay different settings.
eng::MemorySettingsStore storeWith(const Entries& entries) {
    eng::MemorySettingsStore store;
    for (const auto& [key, value] : entries) {
        if (auto* i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
    }
    return store;
}

// Same keys, same types; floats to within rounding of a few additions.
void expectEntries(const eng::SettingsStore& store, const Entries& expected) {
    const Entries actual = store.entries();
    // With equal sizes, finding each expected key below also proves that there are no extra ones.
    // The ASSERT macros leave only this helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size()) << "keys differ";
    for (const auto& [key, want] : expected) {
        auto it = actual.find(key);
        ASSERT_NE(it, actual.end()) << key << " missing";
        // Comes before the values are compared because std::get<float> below throws if the stored
        // entry holds another type.
        ASSERT_EQ(it->second.index(), want.index()) << key << " has another type";
        if (auto* f = std::get_if<float>(&want))
            EXPECT_NEAR(std::get<float>(it->second), *f, 1e-6) << key;
        else
            EXPECT_EQ(it->second, want) << key;
    }
}

// One rule check: the store's contents before, the call to make, and the exact contents after. Any
// result of the call is dropped, so a refused purchase shows only as unchanged entries.
struct WriterCase {
    const char* name;
    Entries before;
    std::function<void(eng::SettingsStore&)> write;
    Entries after;
};

// Test listings show the case's name rather than its bytes.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class WriterRules : public testing::TestWithParam<WriterCase> {};

// The store is built anew from the case, so cases do not depend on their order.
TEST_P(WriterRules, WritesExactlyTheRuleResult) {
    auto store = storeWith(GetParam().before);
    GetParam().write(store);
    expectEntries(store, GetParam().after);
}

// Some results follow from defaults and limits. Raising the unlock to 1 on a fresh store writes
// nothing, because a missing unlock already counts as 1. A first jet leaves 4 boosts: a missing
// count starts at 0 here, not at the 4 that ensureBoosts would store. With boosts one below the
// int limit, adding 4 stops at the limit instead of overflowing. A star of 15 / 60 = 0.25 replaces
// a better 0.9, and a time allowance of 0 stores 0 instead of dividing by zero.
const WriterCase writerCases[] = {
    {"MenuVolumesOnFreshInstall",
     {},
     stored::ensureMenuVolumes,
     {{"sound", 0.6f}, {"music", 0.3f}}},
    {"MenuVolumesKeepStoredSound",
     {{"sound", 0.0f}},
     stored::ensureMenuVolumes,
     {{"sound", 0.0f}, {"music", 0.3f}}},
    {"FirstBoosts", {}, stored::ensureBoosts, {{"boosts", 4}}},
    {"BoostsAtZeroStayZero", {{"boosts", 0}}, stored::ensureBoosts, {{"boosts", 0}}},
    {"FirstGuidedMissiles", {}, stored::ensureGuidedMissiles, {{"guidedmissile", 2}}},

    {"UnlockRaisesFromFresh",
     {},
     [](auto& s) { stored::raiseUnlock(s, 3); },
     {{"UnLockedLevel", 3}}},
    {"UnlockNeverLowers",
     {{"UnLockedLevel", 5}},
     [](auto& s) { stored::raiseUnlock(s, 3); },
     {{"UnLockedLevel", 5}}},
    {"UnlockToOneOnFreshWritesNothing", {}, [](auto& s) { stored::raiseUnlock(s, 1); }, {}},

    {"SpendBoost",
     {{"boosts", 4}},
     [](auto& s) { stored::spendOne(s, "boosts"); },
     {{"boosts", 3}}},
    {"SpendBoostAtZero",
     {{"boosts", 0}},
     [](auto& s) { stored::spendOne(s, "boosts"); },
     {{"boosts", 0}}},
    {"SpendMissileNoneStored", {}, [](auto& s) { stored::spendOne(s, "Missiles"); }, {}},
    {"SpendLastGuidedMissile",
     {{"guidedmissile", 1}},
     [](auto& s) { stored::spendOne(s, "guidedmissile"); },
     {{"guidedmissile", 0}}},

    {"FirstReward", {}, [](auto& s) { stored::addCash(s, 1500); }, {{"cash", 1500}}},
    {"RewardAddsToCash",
     {{"cash", 1000}},
     [](auto& s) { stored::addCash(s, 3500); },
     {{"cash", 4500}}},
    {"RewardStopsAtTheIntLimit",
     {{"cash", kIntMax - 500}},
     [](auto& s) { stored::addCash(s, 1000); },
     {{"cash", kIntMax}}},
    {"SpendCash", {{"cash", 300}}, [](auto& s) { stored::spendCash(s, 200); }, {{"cash", 100}}},
    {"SpendCashShortTakesNothing",
     {{"cash", 100}},
     [](auto& s) { stored::spendCash(s, 200); },
     {{"cash", 100}}},
    {"SpendNegativeCashTakesNothing",
     {{"cash", 100}},
     [](auto& s) { stored::spendCash(s, -kIntMax); },
     {{"cash", 100}}},

    {"BuyWithExactCash",
     {{"cash", 5500}},
     [](auto& s) { stored::buyJet(s, "mirage", 5500); },
     {{"cash", 0}, {"mirage", 1}, {"boosts", 4}}},
    {"BuyAddsFourBoosts",
     {{"cash", 10000}, {"boosts", 3}},
     [](auto& s) { stored::buyJet(s, "rafale", 9000); },
     {{"cash", 1000}, {"rafale", 1}, {"boosts", 7}}},
    {"BuyAtTheBoostLimitStaysThere",
     {{"cash", 5500}, {"boosts", kIntMax - 1}},
     [](auto& s) { stored::buyJet(s, "mirage", 5500); },
     {{"cash", 0}, {"mirage", 1}, {"boosts", kIntMax}}},
    {"BuyShortOfCashWritesNothing",
     {{"cash", 5499}, {"boosts", 2}},
     [](auto& s) { stored::buyJet(s, "mirage", 5500); },
     {{"cash", 5499}, {"boosts", 2}}},

    {"StarReplacesBetterResult",
     {{"star1", 0.9f}},
     [](auto& s) { stored::recordStar(s, "star1", 15.0f, 60.0f); },
     {{"star1", 0.25f}}},
    {"StarWithoutTimeAllowance",
     {},
     [](auto& s) { stored::recordStar(s, "star2", 0.0f, 0.0f); },
     {{"star2", 0.0f}}},

    {"TiltOffFromFresh", {}, [](auto& s) { stored::toggleTiltControl(s); }, {{"TiltControlOn", 0}}},
    {"TiltOnFromJoystick",
     {{"TiltControlOn", 0}},
     [](auto& s) { stored::toggleTiltControl(s); },
     {{"TiltControlOn", 1}}},
    {"TiltOnFromOddValue",
     {{"TiltControlOn", 5}},
     [](auto& s) { stored::toggleTiltControl(s); },
     {{"TiltControlOn", 1}}},
    {"TiltTwiceRestores",
     {{"TiltControlOn", 0}},
     [](auto& s) {
         // Goes from 0 to 1 and back to 0. Starting from 5 would not come back, since any value
         // but 1 counts as off and the second toggle stores 0.
         stored::toggleTiltControl(s);
         stored::toggleTiltControl(s);
     },
     {{"TiltControlOn", 0}}},

    {"TutorialFirstRun", {}, [](auto& s) { stored::markTutorialShown(s); }, {{"st", 1}}},
    {"TutorialLaterRun", {{"st", 1}}, [](auto& s) { stored::markTutorialShown(s); }, {{"st", 1}}},

    {"SoundDown",
     {},
     [](auto& s) {
         // One press moves the bar by 0.071, so 0.6 becomes 0.529. The starting fill is passed in
         // by the caller; the store is empty here.
         stored::stepVolume(s, stored::VolumeBar::Sound, stored::VolumeDirection::Down, 0.6f);
     },
     {{"sound", 0.529f}}},
    {"SoundDownFromEmptyStoresZero",
     {{"sound", 0.0f}},
     [](auto& s) {
         // A step down from 0 would give -0.071, so it is held at 0 and the key is still written.
         stored::stepVolume(s, stored::VolumeBar::Sound, stored::VolumeDirection::Down, 0.0f);
     },
     {{"sound", 0.0f}}},
    {"MusicUpFromFullStoresAThird",
     {},
     [](auto& s) {
         // The bar is already full and stays at 1, but music is stored at a third of its bar, so
         // the loudest stored value is 1/3.
         stored::stepVolume(s, stored::VolumeBar::Music, stored::VolumeDirection::Up, 1.0f);
     },
     {{"music", 1.0f / 3.0f}}},
    {"MusicUpStoresAThirdOfTheBar",
     {},
     [](auto& s) {
         // The step is taken on the bar before scaling: 0.9 + 0.071 = 0.971, and a third of that,
         // about 0.324, is stored. Code that shows the bar from the stored value has to multiply
         // by 3 again.
         stored::stepVolume(s, stored::VolumeBar::Music, stored::VolumeDirection::Up, 0.9f);
     },
     {{"music", 0.971f / 3.0f}}},
};

// The case name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Store, WriterRules, testing::ValuesIn(writerCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Checks the return values that the table throws away. All the steps share one store, so a new
// step must take account of what earlier ones left behind.
TEST(WriterResults, TellTheCallerWhatHappened) {
    eng::MemorySettingsStore store;
    store.setInt("cash", 5499);
    EXPECT_FALSE(stored::buyJet(store, "mirage", 5500)); // the store opens its bundle panel
    // The refused purchase took nothing; one more unit of cash meets the price exactly, which is
    // enough.
    store.setInt("cash", 5500);
    EXPECT_TRUE(stored::buyJet(store, "mirage", 5500));

    EXPECT_TRUE(stored::markTutorialShown(store));
    EXPECT_FALSE(stored::markTutorialShown(store)); // the dial hides its hint

    // Replaces the 4 boosts that came with the jet, so that the first spend takes the last one and
    // the second is refused.
    store.setInt("boosts", 1);
    EXPECT_TRUE(stored::spendOne(store, "boosts"));
    EXPECT_FALSE(stored::spendOne(store, "boosts"));

    // Nothing has been stored for tilt yet, and a missing value counts as on. Each toggle returns
    // the new state, not the one it replaced.
    EXPECT_TRUE(stored::tiltControlOn(store));
    EXPECT_FALSE(stored::toggleTiltControl(store));
    EXPECT_FALSE(stored::tiltControlOn(store));
    EXPECT_TRUE(stored::toggleTiltControl(store));

    EXPECT_EQ(stored::unlockedLevel(store), 1);
    EXPECT_TRUE(stored::raiseUnlock(store, 2));
    // Raising to the level already reached changes nothing and so reports false.
    EXPECT_FALSE(stored::raiseUnlock(store, 2));
}

// Fourteen presses of 0.071 reach 0.994. The fifteenth would give 1.065 and is cut to exactly 1,
// which is why the last two checks can compare without a tolerance.
TEST(VolumeBar, FifteenPressesFillAnEmptyBar) {
    eng::MemorySettingsStore store;
    float fill = 0.0f;
    // The returned fill goes into the next press, because stepVolume works from the fill it is
    // given. Feeding back the stored value would go wrong for music, which is stored at a third.
    for (int press = 1; press <= 14; ++press)
        fill =
            stored::stepVolume(store, stored::VolumeBar::Sound, stored::VolumeDirection::Up, fill);
    EXPECT_NEAR(fill, 0.994f, 1e-5);
    fill = stored::stepVolume(store, stored::VolumeBar::Sound, stored::VolumeDirection::Up, fill);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(store.getFloat("sound"), 1.0f);
}

} // namespace
