/*
 * Turns stored names into one set of bindings and answers the game's action queries from it.
 * `table` holds a row per action with its id, label and defaults. load starts from those defaults
 * and lets valid stored names replace them; current keeps the result in `inPlay`, where held, down
 * and up read it through ask. The store functions write only to the settings, so a change reaches
 * the running game when reload is called. Steering is separate: bindSteering copies its keys onto
 * the input axes, and reload repeats that once it has happened.
 */
#include "game/state/ControlBindings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ClassStatic.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"

namespace game::controls {

namespace {

using eng::GamepadButton;
using eng::KeyCode;
using A = Action;

// The game's keys before they could be changed; the pad buttons are new.
constexpr std::array<ActionInfo, actionCount> table = {{
    {A::Gun, "gun", "GUN", KeyCode::Space, GamepadButton::A},
    {A::Missile, "missile", "MISSILES", KeyCode::M, GamepadButton::B},
    {A::GuidedMissile, "guidedMissile", "GUIDED MISSILE", KeyCode::N, GamepadButton::X},
    {A::Boost, "boost", "BOOST", KeyCode::LeftShift, GamepadButton::Y},
    {A::ThrottleUp, "throttleUp", "THROTTLE UP", KeyCode::W, GamepadButton::RightShoulder},
    {A::ThrottleDown, "throttleDown", "THROTTLE DOWN", KeyCode::S, GamepadButton::LeftShoulder},
    {A::StickForward, "stickForward", "STICK FORWARD (NOSE DOWN)", KeyCode::UpArrow, std::nullopt},
    {A::StickBack, "stickBack", "STICK BACK (NOSE UP)", KeyCode::DownArrow, std::nullopt},
    {A::StickLeft, "stickLeft", "STICK LEFT", KeyCode::LeftArrow, std::nullopt},
    {A::StickRight, "stickRight", "STICK RIGHT", KeyCode::RightArrow, std::nullopt},
    {A::Roll, "roll", "BARREL ROLL", KeyCode::G, GamepadButton::DpadRight},
    {A::View, "view", "COCKPIT VIEW", KeyCode::C, GamepadButton::DpadLeft},
    {A::Brake, "brake", "BRAKES", KeyCode::B, GamepadButton::DpadDown},
    {A::Gear, "gear", "LANDING GEAR", KeyCode::L, GamepadButton::DpadUp},
    {A::RecentreTilt, "recentreTilt", "RECENTRE TILT", KeyCode::T, GamepadButton::RightStick},
    {A::Pause, "pause", "PAUSE", KeyCode::Escape, GamepadButton::Start},
}};

// Swapping the first two rows puts action 1 at index 0 and stops the build. So does a new Action
// without a row: the array's last entry is then zero-filled, and action 0 is not its index.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].action) != i) return false;
    return true;
}
static_assert(inEnumOrder(), "info() finds an action's row by its number");

constexpr std::string_view None = "None";

std::size_t at(Action a) { return static_cast<std::size_t>(a); }

// The bindings of the running game, read once per World.
eng::ClassStatic<std::optional<Bindings>> inPlay{std::nullopt};
// The flight took the steering keys onto its axes; a change re-binds them.
eng::ClassStatic<bool> steeringBound{false};

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// "LeftShoulder" -> "LEFT SHOULDER".
std::string spaced(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) out += ' ';
        out += name[i];
    }
    return upper(out);
}

} // namespace

std::span<const ActionInfo> actions() { return table; }
const ActionInfo& info(Action action) { return table[at(action)]; }
bool hasPadButton(Action action) { return info(action).pad.has_value(); }

std::string keyStoreKey(Action action) { return "opt.key." + std::string(info(action).id); }
std::string padStoreKey(Action action) { return "opt.pad." + std::string(info(action).id); }

Bindings defaults() {
    Bindings b;
    for (const ActionInfo& a : table) {
        b.keys[at(a.action)] = a.key;
        b.pads[at(a.action)] = a.pad;
    }
    return b;
}

Bindings load(const eng::SettingsStore& store) {
    // An empty, unknown or reserved name leaves the default in place, as does Escape on an action
    // other than Pause. Duplicates are not looked for here; two actions stored on one key both
    // keep it.
    Bindings b = defaults();
    for (const ActionInfo& a : table) {
        // A name stored with another type reads as the empty default and keeps the default.
        const std::string key = store.getString(keyStoreKey(a.action));
        // Tested before the name look-up, which refuses KeyCode::None, so a binding the player
        // removed stays removed instead of returning to its default.
        if (key == None)
            b.keys[at(a.action)] = KeyCode::None;
        else if (auto k = eng::keyCodeFromName(key); k && *k != KeyCode::None && !reservedKey(*k) &&
                                                     (*k != KeyCode::Escape || a.action == A::Pause))
            b.keys[at(a.action)] = *k;
        // The stick moves have no default button, so a pad name stored for them is not even read.
        if (!a.pad) continue;
        const std::string pad = store.getString(padStoreKey(a.action));
        if (pad == None)
            b.pads[at(a.action)] = std::nullopt;
        else if (auto p = eng::gamepadButtonFromName(pad); p && !reservedPadButton(*p))
            b.pads[at(a.action)] = *p;
    }
    return b;
}

void storeKey(eng::SettingsStore& store, Action action, KeyCode key) {
    // Nothing is checked here: a reserved key would be written and then ignored by load, which
    // falls back to the default.
    store.setString(keyStoreKey(action), key == KeyCode::None ? None : eng::keyName(key));
}

void storePad(eng::SettingsStore& store, Action action, std::optional<GamepadButton> button) {
    if (!hasPadButton(action)) return;
    store.setString(padStoreKey(action), button ? eng::gamepadButtonName(*button) : None);
}

void resetToDefaults(eng::SettingsStore& store) {
    store.update([](eng::SettingsStore& s) {
        // Defaults are written out as names, over a stored "None" too, not erased. `inPlay` is
        // unchanged until reload.
        for (const ActionInfo& a : table) {
            storeKey(s, a.action, a.key);
            storePad(s, a.action, a.pad);
        }
        return true;
    });
}

bool reservedKey(KeyCode key) { return key == KeyCode::F11; }

bool reservedPadButton(GamepadButton button) { return button == GamepadButton::Back; }

std::optional<Action> keyConflict(const Bindings& b, Action action, KeyCode key) {
    // Several actions may be without a key at once, so None is no conflict.
    if (key == KeyCode::None) return std::nullopt;
    for (const ActionInfo& a : table)
        if (a.action != action && b.key(a.action) == key) return a.action;
    return std::nullopt;
}

std::optional<Action> padConflict(const Bindings& b, Action action, GamepadButton button) {
    // An action without a button holds nullopt, which never equals a button; of several matches
    // the first row is returned.
    for (const ActionInfo& a : table)
        if (a.action != action && b.pad(a.action) == button) return a.action;
    return std::nullopt;
}

std::string keyLabel(KeyCode key) {
    const std::string_view name = eng::keyName(key);
    if (name.empty()) return "-";
    // The prefix has 5 letters: "Alpha1" gives "1". The next line cuts the 5 of "Arrow" likewise,
    // so "UpArrow" gives "UP".
    if (name.starts_with("Alpha")) return std::string(name.substr(5));
    if (name.ends_with("Arrow")) return upper(name.substr(0, name.size() - 5));
    if (name == "Return") return "ENTER";
    return spaced(name);
}

std::string padLabel(std::optional<GamepadButton> button) {
    if (!button) return "-";
    switch (*button) {
    case GamepadButton::LeftShoulder:
        return "LB";
    case GamepadButton::RightShoulder:
        return "RB";
    case GamepadButton::LeftStick:
        return "LEFT STICK PRESS";
    case GamepadButton::RightStick:
        return "RIGHT STICK PRESS";
    case GamepadButton::DpadUp:
        return "D-PAD UP";
    case GamepadButton::DpadDown:
        return "D-PAD DOWN";
    case GamepadButton::DpadLeft:
        return "D-PAD LEFT";
    case GamepadButton::DpadRight:
        return "D-PAD RIGHT";
    default:
        return spaced(eng::gamepadButtonName(*button));
    }
}

// ---- the bindings in play ----

const Bindings& current(eng::World& world) {
    if (!inPlay.get()) inPlay = load(world.settings());
    // This refers to the shared value, not a copy: a later reload changes what the caller sees.
    return *inPlay.get();
}

void reload(eng::World& world) {
    inPlay = load(world.settings());
    // Before the flight has bound its axes there is nothing to re-bind, so a change made until
    // then leaves them alone.
    if (auto* in = eng::Input::of(world); in && steeringBound) bindSteering(*in, *inPlay.get());
}

namespace {
using KeyQuery = bool (eng::Input::*)(KeyCode) const;
using PadQuery = bool (eng::Input::*)(GamepadButton) const;

// The action's key or pad button, asked one way (held, went down, went up).
bool ask(eng::World& world, Action action, KeyQuery key, PadQuery pad) {
    const eng::Input* in = eng::Input::of(world);
    // A release while input is blocked is lost as well, so not every down is followed by an up.
    if (!in || in->gameBlocked()) return false;
    const Bindings& b = current(world);
    const auto button = b.pad(action);
    // Key and button are asked separately: pressing the button while the key is held counts as a
    // new down, and letting one go gives an up although the other is still held.
    return (in->*key)(b.key(action)) || (button && (in->*pad)(*button));
}
} // namespace

bool held(eng::World& world, Action action) {
    return ask(world, action, &eng::Input::getKey, &eng::Input::getGamepadButton);
}
bool down(eng::World& world, Action action) {
    return ask(world, action, &eng::Input::getKeyDown, &eng::Input::getGamepadButtonDown);
}
bool up(eng::World& world, Action action) {
    return ask(world, action, &eng::Input::getKeyUp, &eng::Input::getGamepadButtonUp);
}

void bindSteering(eng::Input& input, const Bindings& b) {
    steeringBound = true;
    auto keys = [&b](Action a) {
        std::vector<KeyCode> out;
        if (b.key(a) != KeyCode::None) out.push_back(b.key(a));
        return out;
    };
    const struct {
        const char* axis;
        Action negative, positive;
    } axes[] = {{"Horizontal", A::StickLeft, A::StickRight}, {"Vertical", A::StickBack, A::StickForward}};
    for (const auto& a : axes) {
        const eng::AxisBinding* current = input.axisBinding(a.axis);
        if (!current) continue;
        // Working on a copy of the present binding keeps its other settings; only the two key
        // lists are replaced.
        eng::AxisBinding binding = *current;
        binding.negative = keys(a.negative);
        binding.positive = keys(a.positive);
        input.bindAxis(binding);
    }
}

} // namespace game::controls
