#pragma once
// The keys and pad buttons of every flight and weapon action, as the player has set them.
// Behaviours ask for an action (held, went down, went up) instead of a key, so a remapped key
// fires the action and the old one no longer does. The defaults are the game's keys as they
// have always been; each binding is stored as the key's or the button's name under
// "opt.key.<action>" and "opt.pad.<action>" ("None" when the player took it away), and a
// stored name the game does not know reads as the default.
//
// The mouse buttons, the wheel and the touch HUD keep their own jobs beside these bindings.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace eng {
class Input;
class SettingsStore;
class World;
} // namespace eng

namespace game::controls {

// In the order the remapping lists show them.
enum class Action {
    Gun,
    Missile,
    GuidedMissile,
    Boost,
    ThrottleUp,
    ThrottleDown,
    StickForward,
    StickBack,
    StickLeft,
    StickRight,
    Roll,
    View,
    Brake,
    Gear,
    RecentreTilt,
    Pause,
    Count
};
inline constexpr int actionCount = static_cast<int>(Action::Count);

struct ActionInfo {
    Action action;
    std::string_view id;    // the stored name: "opt.key.<id>"
    std::string_view label; // as the remapping rows show it
    eng::KeyCode key;       // the default key
    std::optional<eng::GamepadButton> pad; // the default pad button; none for the stick's moves
};

// Every action, in the order the remapping rows list them.
std::span<const ActionInfo> actions();
const ActionInfo& info(Action action);
// Steering on a pad is the left stick, so the four stick moves have no pad button row.
bool hasPadButton(Action action);

std::string keyStoreKey(Action action); // "opt.key.gun"
std::string padStoreKey(Action action); // "opt.pad.gun"

struct Bindings {
    std::array<eng::KeyCode, actionCount> keys{};
    std::array<std::optional<eng::GamepadButton>, actionCount> pads{};

    eng::KeyCode key(Action a) const { return keys[static_cast<std::size_t>(a)]; }
    std::optional<eng::GamepadButton> pad(Action a) const { return pads[static_cast<std::size_t>(a)]; }
};

Bindings defaults();
Bindings load(const eng::SettingsStore& store);
// KeyCode::None / nullopt take the binding away.
void storeKey(eng::SettingsStore& store, Action action, eng::KeyCode key);
void storePad(eng::SettingsStore& store, Action action, std::optional<eng::GamepadButton> button);
void resetToDefaults(eng::SettingsStore& store);

// Keys no action may take: F11 (fullscreen). Escape, the back key, belongs to pause alone and is
// never taken by the prompt, where it cancels.
bool reservedKey(eng::KeyCode key);
// The pad's Back button is the back key.
bool reservedPadButton(eng::GamepadButton button);

// The other action already on that key or button, if any.
std::optional<Action> keyConflict(const Bindings& b, Action action, eng::KeyCode key);
std::optional<Action> padConflict(const Bindings& b, Action action, eng::GamepadButton button);

// What a key or button is called on the rows: "SPACE", "LEFT SHIFT", "UP", "1", "—" for none.
std::string keyLabel(eng::KeyCode key);
std::string padLabel(std::optional<eng::GamepadButton> button);

// ---- the bindings in play ----
// The World's bindings, read from its store the first time they are asked for.
const Bindings& current(eng::World& world);
// Reads them again (after the player changed one) and re-binds the steering keys.
void reload(eng::World& world);

bool held(eng::World& world, Action action);
bool down(eng::World& world, Action action);
bool up(eng::World& world, Action action);

// The flight's steering axes take the four stick moves' keys (and only those: W and S belong to
// the throttle), beside the pad's left stick.
void bindSteering(eng::Input& input, const Bindings& b);

} // namespace game::controls
