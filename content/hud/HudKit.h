#pragma once
// Small builders for HUD widgets: a UI object placed at an anchor, a text, a rounded button
// with a label.

#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
struct Sprite;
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

// Where a button's icon goes: alone in the middle (its label is dropped), on the left of the
// label, or above it.
enum class IconPlace { Alone, Left, Above };
// Puts `icon` on `button`, a control made by addButton (or any with a "Label" text child),
// and moves the label aside; `labelSize` > 0 sets the label's font size.
eng::Image& addIcon(eng::World& world, eng::GameObject& button, const eng::Sprite& icon,
                    IconPlace place, int labelSize = 0);

// A dark rounded panel centred on `parent`, hidden, with a title at the top. Offers and the
// level's panels are built on it.
eng::GameObject& panel(eng::World& world, eng::Transform& parent, const char* name,
                       const std::string& title, eng::Vec2 size);
// A labelled button on a panel, anchored at `anchor` of it.
eng::Button& panelButton(eng::World& world, eng::GameObject& panel, const char* name,
                         const std::string& label, eng::Vec2 anchor, eng::Vec2 position,
                         eng::Vec2 size = {300, 100});
// An offer that pops up when a consumable runs out and freezes the game; its close button
// (and the back key) resumes it. Built hidden.
eng::GameObject& offerPanel(eng::World& world, eng::Transform& root, const char* name,
                            const char* title, const char* detail, std::function<void()> close);

} // namespace content::hud
