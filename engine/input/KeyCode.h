#pragma once
// Keyboard keys the game asks about, independent of the keyboard layer underneath.
// Behaviours name keys either by the enum or by text ("G", "Escape", "KeyCode_Escape").

#include <optional>
#include <string_view>

namespace eng {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr int keyCodeCount = static_cast<int>(KeyCode::Count);

// "A", "Alpha1", "Escape", ...; empty for None and out-of-range values.
std::string_view keyName(KeyCode key);
// Accepts the plain name and the "KeyCode_" prefixed form, case-sensitively.
std::optional<KeyCode> keyCodeFromName(std::string_view name);

} // namespace eng
