/*
 * Turns key codes into text and back through one table indexed by the enum's value, so the table
 * and the enum must change together.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace eng {

namespace {
// In the enum's order, None first.
constexpr std::array<std::string_view, keyCodeCount> names = {
    "",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Escape",
    "Return",
    "Backspace",
    "Tab",
    "Delete",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
};
constexpr std::string_view prefix = "KeyCode_";
} // namespace

// None and values outside the enum give an empty view; other results point into the static table
// and stay valid.
std::string_view keyName(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= keyCodeCount) return {};
    return names[static_cast<std::size_t>(i)];
}

// The prefix is optional: "KeyCode_Space" and "Space" both match entry 37. Matching is
// case-sensitive, and the prefix alone counts as empty.
std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (name.empty()) return std::nullopt;
    // Starts at 1 to leave out None.
    for (int i = 1; i < keyCodeCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

} // namespace eng
