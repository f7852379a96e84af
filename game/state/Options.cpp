#include "game/state/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/store/SettingsStore.h"
#include "game/state/GraphicsOptions.h"
#include "game/state/StoredRules.h"

namespace game::options {

namespace {

using K = Kind;
using P = Page;

const std::vector<Option>& rows() {
    static const std::vector<Option> all = {
        // ---- controls ----
        {key::SteeringMode, "STEERING", K::Choice, P::Controls, 1, 0, 1, 1, {"STICK", "TILT"}},
        {key::StickSensitivity, "STICK SENSITIVITY", K::Float, P::Controls, 1, 0.25f, 2, 0.05f, {}, 2},
        {key::TiltSensitivity, "TILT SENSITIVITY", K::Float, P::Controls, 1, 0.25f, 2, 0.05f, {}, 2},
        {key::InvertPitch, "INVERT PITCH", K::Bool, P::Controls, 0},
        {key::RemapKeys, "KEYBOARD KEYS", K::Action, P::Controls},
        {key::RemapPad, "GAMEPAD BUTTONS", K::Action, P::Controls},
        // The tilt's own rows on the second screen.
        {key::TiltDeadZone, "TILT DEAD ZONE", K::Float, P::Controls, 0, 0, 0.3f, 0.01f, {}, 2},
        {key::TiltSmoothing, "TILT SMOOTHING", K::Float, P::Controls, 0, 0, 0.5f, 0.05f, {}, 2, " s"},
        {key::RecentreTilt, "RECENTRE TILT NOW", K::Action, P::Controls},
        // ---- graphics and accessibility ----
        {keys::RenderScale, "RESOLUTION SCALE", K::Float, P::Graphics, 0, 0, 1, 0.25f, {}, 2, {}, "AUTO"},
        {keys::Multisampling, "MULTISAMPLING", K::Choice, P::Graphics, 2, 0, 2, 1, {"OFF", "2X", "4X"}},
        {keys::ViewDistance, "VIEW DISTANCE", K::Int, P::Graphics, 100, 50, 200, 25, {}, 0, "%"},
        {keys::TreeDensity, "TREE DENSITY", K::Int, P::Graphics, 100, 0, 100, 25, {}, 0, "%"},
        {keys::FrameCap, "FRAME CAP", K::Choice, P::Graphics, 1, 0, 4, 1, {"30", "60", "120", "144", "NONE"}},
        {keys::Vsync, "VSYNC", K::Bool, P::Graphics, 1},
        {keys::Fullscreen, "FULLSCREEN", K::Bool, P::Graphics, 0},
        {keys::HudScale, "HUD SIZE", K::Int, P::Graphics, 100, 70, 100, 10, {}, 0, "%"},
        {keys::Subtitles, "RADIO SUBTITLES", K::Bool, P::Graphics, 1},
        {keys::SubtitleSize, "SUBTITLE SIZE", K::Int, P::Graphics, 100, 75, 150, 25, {}, 0, "%"},
        {keys::ColourBlindMarkers, "COLOUR-BLIND MARKS", K::Bool, P::Graphics, 0},
        {keys::Rumble, "PAD RUMBLE", K::Bool, P::Graphics, 1},
        {keys::PauseOnFocusLoss, "PAUSE WHEN AWAY", K::Bool, P::Graphics, 1},
    };
    return all;
}

bool isWhole(Kind k) { return k == Kind::Bool || k == Kind::Int || k == Kind::Choice; }

// A choice's limit comes from its list, not from max: three choices give 2.
float top(const Option& o) {
    if (o.kind == Kind::Bool) return 1;
    if (o.kind == Kind::Choice) return static_cast<float>(o.choices.size()) - 1;
    return o.max;
}
float bottom(const Option& o) { return o.kind == Kind::Bool || o.kind == Kind::Choice ? 0 : o.min; }

bool inRange(const Option& o, float v) { return std::isfinite(v) && v >= bottom(o) && v <= top(o); }

// The table's row for a key the game itself names; an empty row (read as 0) for a mistake.
const Option& require(std::string_view key) {
    static const Option none{};
    const Option* o = find(key);
    return o ? *o : none;
}

} // namespace

std::span<const Option> table() { return rows(); }

std::vector<const Option*> page(Page p) {
    std::vector<const Option*> out;
    for (const Option& o : rows())
        if (o.page == p) out.push_back(&o);
    return out;
}

const Option* find(std::string_view key) {
    for (const Option& o : rows())
        if (o.key == key) return &o;
    return nullptr;
}

// The steering mode has to be handled before the range check: a stored 2 reads as 0, the stick, by
// the shared rule, where the range check would give the default 1.
float get(const eng::SettingsStore& store, const Option& o) {
    if (o.kind == Kind::Action) return 0;
    // The steering mode keeps the rule the HUD switch has always read it by.
    if (o.key == key::SteeringMode) return stored::tiltControlOn(store) ? 1.0f : 0.0f;
    if (!store.hasKey(o.key)) return o.def;
    float v = o.def;
    if (isWhole(o.kind)) {
        // A float or text under the key reads as the default.
        constexpr std::int32_t missing = INT32_MIN;
        // INT32_MIN lies below every integer row's range, so taking it for a missing value hides
        // no usable setting.
        const std::int32_t stored = store.getInt(o.key, missing);
        if (stored == missing) return o.def;
        v = static_cast<float>(stored);
    } else {
        // NAN as the fallback fails inRange, so a key that holds no float ends up as the default.
        v = store.getFloat(o.key, NAN);
    }
    return inRange(o, v) ? v : o.def;
}

bool getBool(const eng::SettingsStore& store, std::string_view k) { return get(store, require(k)) != 0; }
float getFloat(const eng::SettingsStore& store, std::string_view k) { return get(store, require(k)); }
int getInt(const eng::SettingsStore& store, std::string_view k) {
    return static_cast<int>(std::lround(get(store, require(k))));
}

void set(eng::SettingsStore& store, const Option& o, float value) {
    if (o.kind == Kind::Action || !std::isfinite(value)) return;
    // Relies on the finite check above: clamp passes NaN through, and lround has no meaningful
    // result for it.
    value = std::clamp(value, bottom(o), top(o));
    if (isWhole(o.kind))
        store.setInt(o.key, static_cast<std::int32_t>(std::lround(value)));
    else
        store.setFloat(o.key, value);
}

float stepped(const Option& o, float value, int direction) {
    const float lo = bottom(o), hi = top(o);
    if (o.kind == Kind::Bool || o.kind == Kind::Choice) {
        const int n = static_cast<int>(hi) + 1;
        const int at = static_cast<int>(std::lround(value)) + direction;
        // Adding n before the second remainder handles stepping below zero, where % gives a
        // negative result: with three choices, 0 down is -1, then -1 + 3 = 2, the last one.
        return static_cast<float>(((at % n) + n) % n);
    }
    // Whole steps from the bottom, so 0.05 steps never drift to 0.9500001.
    const float steps = std::round((value - lo) / o.step) + static_cast<float>(direction);
    // A value between steps was rounded to the nearest one first: with bottom 0 and step 0.25, 0.6
    // counts as step 2, so up gives 0.75.
    return std::clamp(lo + steps * o.step, lo, hi);
}

std::string valueText(const Option& o, float value) {
    switch (o.kind) {
    case Kind::Bool:
        return value != 0 ? "ON" : "OFF";
    case Kind::Choice: {
        // Negative values show the first choice; an index past the list gives empty text.
        const auto i = static_cast<std::size_t>(std::max(0L, std::lround(value)));
        return i < o.choices.size() ? std::string(o.choices[i]) : std::string();
    }
    case Kind::Int:
        return std::to_string(std::lround(value)) + std::string(o.unit);
    case Kind::Float: {
        if (value == 0 && !o.zero.empty()) return std::string(o.zero);
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", o.decimals, static_cast<double>(value));
        return text + std::string(o.unit);
    }
    case Kind::Action:
        break;
    }
    return {};
}

} // namespace game::options
