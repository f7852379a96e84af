/*
 * Checks the options table and the helpers that read, write, step and print its values, using an
 * in-memory store. Values pass through the helpers as floats whatever the option's kind, so a
 * switch is 0 or 1 and a choice is an index into its list. Reading swaps a bad stored number for
 * the default, while stepping and writing hold a number at the ends of its range.
 */
#include "game/state/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

namespace options = game::options;
using options::Kind;

TEST(Options, EveryKeyIsUniqueAndOutsideTheGamesOwnKeys) {
    std::set<std::string_view> seen;
    for (const options::Option& o : options::table()) {
        // insert reports false for a key already in the set, so two rows sharing one stored key
        // fail here.
        EXPECT_TRUE(seen.insert(o.key).second) << o.key;
        // The steering mode is the one existing key the table shows.
        if (o.key != options::key::SteeringMode) {
            EXPECT_TRUE(o.key.starts_with(options::Prefix)) << o.key;
        }
        EXPECT_FALSE(o.label.empty()) << o.key;
        if (o.kind == Kind::Float || o.kind == Kind::Int) {
            EXPECT_LE(o.min, o.def) << o.key;
            EXPECT_LE(o.def, o.max) << o.key;
            EXPECT_GT(o.step, 0) << o.key;
        }
        if (o.kind == Kind::Choice) {
            // Choices are counted from zero: a list of two allows a default of 0 or 1, and 2 would
            // point past its end.
            EXPECT_LT(o.def, static_cast<float>(o.choices.size())) << o.key;
        }
    }
}

TEST(Options, BadStoredValuesReadAsTheDefault) {
    const options::Option& sens = *options::find(options::key::StickSensitivity);
    const options::Option& invert = *options::find(options::key::InvertPitch);
    struct Case {
        const char* what;
        const options::Option& option;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*write)(eng::SettingsStore&, std::string_view);
        float expected;
    };
    // The good row stores 1.5 so that it cannot pass by falling back to the default of 1. A stored
    // 9 also reads as 1, not as the upper end 2. For the switch an int 1 is kept, while 7 and a
    // float both read as 0.
    const Case cases[] = {
        {"missing", sens, [](eng::SettingsStore&, std::string_view) {}, 1.0f},
        {"a good float", sens, [](eng::SettingsStore& s, std::string_view k) { s.setFloat(k, 1.5f); }, 1.5f},
        {"an int where a float belongs", sens, [](eng::SettingsStore& s, std::string_view k) { s.setInt(k, 2); }, 1.0f},
        {"text", sens, [](eng::SettingsStore& s, std::string_view k) { s.setString(k, "fast"); }, 1.0f},
        {"above the range", sens, [](eng::SettingsStore& s, std::string_view k) { s.setFloat(k, 9.0f); }, 1.0f},
        {"below the range", sens, [](eng::SettingsStore& s, std::string_view k) { s.setFloat(k, 0.0f); }, 1.0f},
        {"not a number", sens, [](eng::SettingsStore& s, std::string_view k) { s.setFloat(k, NAN); }, 1.0f},
        {"a bool stored as 1", invert, [](eng::SettingsStore& s, std::string_view k) { s.setInt(k, 1); }, 1.0f},
        {"a bool stored as 7", invert, [](eng::SettingsStore& s, std::string_view k) { s.setInt(k, 7); }, 0.0f},
        {"a bool stored as a float", invert, [](eng::SettingsStore& s, std::string_view k) { s.setFloat(k, 1.0f); }, 0.0f},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps an earlier bad value from standing in for the missing
        // one.
        eng::MemorySettingsStore store;
        c.write(store, c.option.key);
        EXPECT_EQ(options::get(store, c.option), c.expected) << c.what;
    }
}

TEST(Options, TheSteeringRowReadsTheStoredModeAsTheHudSwitchDoes) {
    const options::Option& mode = *options::find(options::key::SteeringMode);
    eng::MemorySettingsStore store;
    EXPECT_EQ(options::valueText(mode, options::get(store, mode)), "TILT");
    store.setInt("TiltControlOn", 0);
    EXPECT_EQ(options::valueText(mode, options::get(store, mode)), "STICK");
    options::set(store, mode, 1);
    // The fallback of -1 means a key that was not written cannot pass as a stored 1.
    EXPECT_EQ(store.getInt("TiltControlOn", -1), 1);
}

TEST(Options, StepsStopAtTheEndsAndChoicesGoRound) {
    const options::Option& sens = *options::find(options::key::StickSensitivity);
    const options::Option& invert = *options::find(options::key::InvertPitch);
    const options::Option& mode = *options::find(options::key::SteeringMode);
    EXPECT_EQ(options::valueText(sens, options::stepped(sens, 1.0f, +1)), "1.05");
    EXPECT_EQ(options::stepped(sens, 2.0f, +1), 2.0f);
    EXPECT_EQ(options::stepped(sens, 0.25f, -1), 0.25f);
    // Twenty steps down from 1 land exactly on the bottom, never on 0.2499999.
    float v = 1.0f;
    // Fifteen steps of 0.05 already cover the 0.75 from 1 to 0.25; the last five push against the
    // bottom and must leave the value there.
    for (int i = 0; i < 20; ++i) v = options::stepped(sens, v, -1);
    EXPECT_EQ(options::valueText(sens, v), "0.25");
    // Switches and choices wrap instead of stopping: up from 1 gives 0, and down from 0 gives 1.
    EXPECT_EQ(options::stepped(invert, 1, +1), 0);
    EXPECT_EQ(options::stepped(mode, 0, -1), 1);
    // Stores hold the range: a value past the end is kept at the end.
    eng::MemorySettingsStore store;
    options::set(store, sens, 5.0f);
    EXPECT_EQ(store.getFloat(sens.key), 2.0f);
    EXPECT_EQ(options::valueText(invert, 1), "ON");
    EXPECT_EQ(options::valueText(invert, 0), "OFF");
}

} // namespace
