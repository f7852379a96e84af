#pragma once
// Small builders for HUD widgets: a UI object placed at an anchor, a text, a rounded button
// with a label.

#include <string>

#include "engine/math/Math.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
} // namespace eng

namespace content::hud {

inline const eng::Color Green{0.55f, 1.0f, 0.6f, 1.0f};

// A UI object under `parent`, anchored at `anchor` (0..1 of the parent), at `position` pixels
// from it (reference resolution 1920x1080), of `size`.
eng::GameObject& uiElement(eng::World& world, const char* name, eng::Transform& parent,
                           eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
eng::Text& addText(eng::GameObject& go, const std::string& text, int fontSize,
                   const eng::Color& color = Green);
// A rounded plate with a centred label; the button is on the plate's object.
eng::Button& addButton(eng::World& world, eng::GameObject& go, const std::string& label,
                       const eng::Color& plate, int fontSize = 34);

} // namespace content::hud
