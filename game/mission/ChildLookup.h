#pragma once
// Menus reach the parts of a button by their child names ("Lock", "Text").

#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

// A direct child of `parent` by name, or null.
eng::GameObject* childNamed(eng::GameObject& parent, std::string_view name);
// Shows or hides that child, when it exists.
void setChildActive(eng::GameObject& parent, std::string_view name, bool on);

} // namespace game
