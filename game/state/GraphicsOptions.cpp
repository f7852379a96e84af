#include "game/state/GraphicsOptions.h"

#include <algorithm>
#include <initializer_list>

#include "engine/store/SettingsStore.h"

namespace game {

namespace {

// The stored whole number when it is one of `allowed`, else `def`.
int oneOf(const eng::SettingsStore& s, std::string_view key, int def, std::initializer_list<int> allowed) {
    const int v = s.getInt(key, def);
    return std::find(allowed.begin(), allowed.end(), v) != allowed.end() ? v : def;
}

// A percentage from `lo` to `hi`, as a share (100 reads as 1); `def` outside the range.
float percent(const eng::SettingsStore& s, std::string_view key, int def, int lo, int hi) {
    const int v = s.getInt(key, def);
    return static_cast<float>(v >= lo && v <= hi ? v : def) / 100.0f;
}

bool flag(const eng::SettingsStore& s, std::string_view key, bool def) {
    return oneOf(s, key, def ? 1 : 0, {0, 1}) == 1;
}

// 0 (automatic) or a share from 0.25 to 1; the key kept before the options had their own
// namespace stands in while the new one is missing.
float renderScale(const eng::SettingsStore& s) {
    const std::string_view key = s.hasKey(keys::RenderScale) ? keys::RenderScale : keys::OldRenderScale;
    const float v = s.getFloat(key, 1.0f);
    return v == 0.0f || (v >= 0.25f && v <= 1.0f) ? v : 1.0f;
}

} // namespace

GraphicsOptions readGraphicsOptions(const eng::SettingsStore& s) {
    GraphicsOptions o;
    o.renderScale = renderScale(s);
    o.multisampling = oneOf(s, keys::Multisampling, 4, {0, 2, 4});
    o.viewDistance = percent(s, keys::ViewDistance, 100, 50, 200);
    o.treeDensity = percent(s, keys::TreeDensity, 100, 0, 100);
    o.frameCap = oneOf(s, keys::FrameCap, 60, {0, 30, 60, 120, 144});
    o.vsync = flag(s, keys::Vsync, true);
    o.fullscreen = flag(s, keys::Fullscreen, false);
    return o;
}

AccessOptions readAccessOptions(const eng::SettingsStore& s) {
    AccessOptions o;
    o.subtitles = flag(s, keys::Subtitles, true);
    o.subtitleSize = percent(s, keys::SubtitleSize, 100, 75, 150);
    o.hudScale = percent(s, keys::HudScale, 100, 70, 100);
    o.colourBlindMarkers = flag(s, keys::ColourBlindMarkers, false);
    o.rumble = flag(s, keys::Rumble, true);
    o.pauseOnFocusLoss = flag(s, keys::PauseOnFocusLoss, true);
    return o;
}

} // namespace game
