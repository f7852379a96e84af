#pragma once
// The option pages as a player sees them: one canvas over the screen with a dialog per page
// (CONTROLS, GRAPHICS), each row built from the option table, and the two buttons that open
// them from a panel (the main menu's settings, a level's pause panel).

#include <string_view>

#include "engine/math/Math.h"

namespace eng {
class Button;
class GameObject;
class Transform;
class World;
} // namespace eng

namespace game {
class OptionPages;
}

namespace content {

// The options canvas and its pages, hidden. Call inside a build scope.
game::OptionPages& buildOptionPages(eng::World& world);

// CONTROLS and GRAPHICS side by side, centred at `at` of `parent` (canvas units from its
// centre); each opens its page in place of `opener`.
void addOptionButtons(eng::World& world, game::OptionPages& pages, eng::Transform& parent,
                      eng::GameObject& opener, eng::Vec2 at, eng::Vec2 buttonSize, int fontSize);

// The notice at the top of the screen when a pad is plugged in or pulled out; it survives scene
// loads, so build it once per run.
void buildGamepadNotice(eng::World& world);

} // namespace content
