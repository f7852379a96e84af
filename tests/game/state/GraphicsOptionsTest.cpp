// The graphics and accessibility choices as read from the store: nothing stored is the game
// as it always looked, and a value of the wrong type or out of range reads as the default.

#include "game/state/GraphicsOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/store/SettingsStore.h"

namespace game {
namespace {

TEST(GraphicsOptions, NothingStoredReadsAsTheDefaults) {
    const eng::MemorySettingsStore empty;
    const GraphicsOptions g = readGraphicsOptions(empty);
    EXPECT_EQ(g.renderScale, 0.0f) << "automatic: full resolution on a graphics card";
    EXPECT_EQ(g.multisampling, 4);
    EXPECT_EQ(g.viewDistance, 1.0f);
    EXPECT_EQ(g.treeDensity, 1.0f);
    EXPECT_EQ(g.frameCap, 60);
    EXPECT_TRUE(g.vsync);
    EXPECT_FALSE(g.fullscreen);
    const AccessOptions a = readAccessOptions(empty);
    EXPECT_TRUE(a.subtitles);
    EXPECT_EQ(a.subtitleSize, 1.0f);
    EXPECT_EQ(a.hudScale, 1.0f);
    EXPECT_FALSE(a.colourBlindMarkers);
    EXPECT_TRUE(a.rumble);
    EXPECT_TRUE(a.pauseOnFocusLoss);
}

// One stored value and what the options read from it; `read` returns the affected field as
// text so that one table holds every kind.
struct Case {
    // Printed when the case fails, since the functions in a row cannot be shown.
    const char* what;
    // Writes the one value under test. It is a std::function because the setters capture their key
    // and value, which a plain function pointer could not hold.
    std::function<void(eng::SettingsStore&)> store;
    // Receives both option structs, though each reader looks at just one of them.
    std::function<std::string(const GraphicsOptions&, const AccessOptions&)> read;
    std::string expected;
};

// The expected text is made by this same function, so the two sides agree in format: 0.5 becomes
// "0.500000" on both. Differences beyond six decimals do not show.
std::string num(float v) { return std::to_string(v); }

TEST(GraphicsOptions, GoodValuesAreTakenAndBadOnesReadAsTheDefault) {
    using G = const GraphicsOptions&;
    using A = const AccessOptions&;
    const auto scale = [](G g, A) { return num(g.renderScale); };
    const auto msaa = [](G g, A) { return std::to_string(g.multisampling); };
    const auto view = [](G g, A) { return num(g.viewDistance); };
    const auto trees = [](G g, A) { return num(g.treeDensity); };
    const auto cap = [](G g, A) { return std::to_string(g.frameCap); };
    const auto vsync = [](G g, A) { return std::to_string(g.vsync); };
    const auto hud = [](G, A a) { return num(a.hudScale); };
    const auto subs = [](G, A a) { return std::to_string(a.subtitles); };
    const auto subSize = [](G, A a) { return num(a.subtitleSize); };
    const auto colours = [](G, A a) { return std::to_string(a.colourBlindMarkers); };
    const auto rumble = [](G, A a) { return std::to_string(a.rumble); };
    const auto focus = [](G, A a) { return std::to_string(a.pauseOnFocusLoss); };
    const auto setInt = [](std::string_view k, int v) {
        return [k, v](eng::SettingsStore& s) { s.setInt(k, v); };
    };
    const auto setFloat = [](std::string_view k, float v) {
        return [k, v](eng::SettingsStore& s) { s.setFloat(k, v); };
    };
    const auto setText = [](std::string_view k) {
        return [k](eng::SettingsStore& s) { s.setString(k, "1"); };
    };
    const Case cases[] = {
        {"scale 0.5", setFloat(keys::RenderScale, 0.5f), scale, num(0.5f)},
        {"scale auto", setFloat(keys::RenderScale, 0.0f), scale, num(0.0f)},
        {"scale 0.1", setFloat(keys::RenderScale, 0.1f), scale, num(0.0f)},
        {"scale 2", setFloat(keys::RenderScale, 2.0f), scale, num(0.0f)},
        {"scale as int", setInt(keys::RenderScale, 1), scale, num(0.0f)},
        {"msaa 2x", setInt(keys::Multisampling, 1), msaa, "2"},
        {"msaa off", setInt(keys::Multisampling, 0), msaa, "0"},
        {"msaa choice 3", setInt(keys::Multisampling, 3), msaa, "4"},
        {"msaa as float", setFloat(keys::Multisampling, 1.0f), msaa, "4"},
        {"view 150", setInt(keys::ViewDistance, 150), view, num(1.5f)},
        {"view 50", setInt(keys::ViewDistance, 50), view, num(0.5f)},
        {"view 10", setInt(keys::ViewDistance, 10), view, num(1.0f)},
        {"view 900", setInt(keys::ViewDistance, 900), view, num(1.0f)},
        {"trees none", setInt(keys::TreeDensity, 0), trees, num(0.0f)},
        {"trees 25", setInt(keys::TreeDensity, 25), trees, num(0.25f)},
        {"trees -5", setInt(keys::TreeDensity, -5), trees, num(1.0f)},
        {"trees 101", setInt(keys::TreeDensity, 101), trees, num(1.0f)},
        {"trees as text", setText(keys::TreeDensity), trees, num(1.0f)},
        {"cap 144", setInt(keys::FrameCap, 3), cap, "144"},
        {"cap 30", setInt(keys::FrameCap, 0), cap, "30"},
        {"no cap", setInt(keys::FrameCap, 4), cap, "0"},
        {"cap choice 5", setInt(keys::FrameCap, 5), cap, "60"},
        {"vsync off", setInt(keys::Vsync, 0), vsync, "0"},
        {"vsync 2", setInt(keys::Vsync, 2), vsync, "1"},
        {"hud 80", setInt(keys::HudScale, 80), hud, num(0.8f)},
        {"hud 60", setInt(keys::HudScale, 60), hud, num(1.0f)},
        {"hud 120", setInt(keys::HudScale, 120), hud, num(1.0f)},
        {"subtitles off", setInt(keys::Subtitles, 0), subs, "0"},
        {"subtitles -1", setInt(keys::Subtitles, -1), subs, "1"},
        {"subtitle size 150", setInt(keys::SubtitleSize, 150), subSize, num(1.5f)},
        {"subtitle size 20", setInt(keys::SubtitleSize, 20), subSize, num(1.0f)},
        {"colour-blind on", setInt(keys::ColourBlindMarkers, 1), colours, "1"},
        {"colour-blind as text", setText(keys::ColourBlindMarkers), colours, "0"},
        {"rumble off", setInt(keys::Rumble, 0), rumble, "0"},
        {"rumble as float", setFloat(keys::Rumble, 0.0f), rumble, "1"},
        {"focus pause off", setInt(keys::PauseOnFocusLoss, 0), focus, "0"},
        {"focus pause 7", setInt(keys::PauseOnFocusLoss, 7), focus, "1"},
    };
    for (const Case& c : cases) {
        eng::MemorySettingsStore s;
        c.store(s);
        EXPECT_EQ(c.read(readGraphicsOptions(s), readAccessOptions(s)), c.expected) << c.what;
    }
}

TEST(GraphicsOptions, TheRenderScaleKeptUnderItsOldKeyIsReadUntilANewOneIsStored) {
    eng::MemorySettingsStore s;
    s.setFloat(keys::OldRenderScale, 0.6f);
    EXPECT_EQ(readGraphicsOptions(s).renderScale, 0.6f);
    s.setFloat(keys::OldRenderScale, 7.0f);
    EXPECT_EQ(readGraphicsOptions(s).renderScale, 0.0f) << "out of range there too";
    s.setFloat(keys::OldRenderScale, 0.6f);
    s.setFloat(keys::RenderScale, 0.5f);
    EXPECT_EQ(readGraphicsOptions(s).renderScale, 0.5f) << "the new key wins";
}

} // namespace
} // namespace game
