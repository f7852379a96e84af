#include "game/state/GraphicsOptions.h"

#include <array>

#include "engine/store/SettingsStore.h"
#include "game/state/Options.h"

namespace game {

namespace {

// What the choices of the two choice rows stand for, in the order the rows list them.
constexpr std::array<int, 3> kSamples = {0, 2, 4};
constexpr std::array<int, 5> kFrameCaps = {30, 60, 120, 144, 0};

template <std::size_t N> int pick(const std::array<int, N>& values, int index) {
    return values[static_cast<std::size_t>(index) < N ? static_cast<std::size_t>(index) : 0];
}

float share(const eng::SettingsStore& s, std::string_view key) {
    return static_cast<float>(options::getInt(s, key)) / 100.0f;
}

// A share from 0.25 to 1, as the command line takes it, else 0: automatic, the default. The key
// kept before the options had their own namespace stands in while the new one is missing.
float renderScale(const eng::SettingsStore& s) {
    const float v = s.hasKey(keys::RenderScale) ? options::getFloat(s, keys::RenderScale)
                                                : s.getFloat(keys::OldRenderScale, 0.0f);
    return v >= 0.25f && v <= 1.0f ? v : 0.0f;
}

} // namespace

GraphicsOptions readGraphicsOptions(const eng::SettingsStore& s) {
    GraphicsOptions o;
    o.renderScale = renderScale(s);
    o.multisampling = pick(kSamples, options::getInt(s, keys::Multisampling));
    o.viewDistance = share(s, keys::ViewDistance);
    o.treeDensity = share(s, keys::TreeDensity);
    o.frameCap = pick(kFrameCaps, options::getInt(s, keys::FrameCap));
    o.vsync = options::getBool(s, keys::Vsync);
    o.fullscreen = options::getBool(s, keys::Fullscreen);
    return o;
}

AccessOptions readAccessOptions(const eng::SettingsStore& s) {
    AccessOptions o;
    o.subtitles = options::getBool(s, keys::Subtitles);
    o.subtitleSize = share(s, keys::SubtitleSize);
    o.hudScale = share(s, keys::HudScale);
    o.colourBlindMarkers = options::getBool(s, keys::ColourBlindMarkers);
    o.rumble = options::getBool(s, keys::Rumble);
    o.pauseOnFocusLoss = options::getBool(s, keys::PauseOnFocusLoss);
    return o;
}

} // namespace game
