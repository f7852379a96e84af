#pragma once
// The look of the front-end screens, in one place: a canvas laid out for landscape phones (it
// scales with the screen height, so text keeps its size from 640x360 to 2400x1080 and wide
// screens just get more room at the sides), backgrounds, panels, labels, buttons in three
// styles, bars, the title art, and the keyboard and gamepad focus that every screen carries.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace eng {
class Button;
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
class UiNavigator;
class SettingsStore;
class World;
} // namespace eng

namespace content::screen {

namespace colour {
inline const eng::Color Ink{0.05f, 0.07f, 0.11f, 1.0f};
inline const eng::Color Glass{0.04f, 0.07f, 0.12f, 0.82f};
inline const eng::Color Steel{0.20f, 0.30f, 0.43f, 1.0f};
inline const eng::Color Amber{1.0f, 0.66f, 0.12f, 1.0f};
inline const eng::Color Go{0.20f, 0.72f, 0.36f, 1.0f};
inline const eng::Color Danger{0.80f, 0.22f, 0.20f, 1.0f};
inline const eng::Color Text{0.95f, 0.97f, 1.0f, 1.0f};
inline const eng::Color Muted{0.66f, 0.73f, 0.82f, 1.0f};
inline const eng::Color HudGreen{0.55f, 1.0f, 0.6f, 1.0f};
} // namespace colour

enum class ButtonStyle { Primary, Secondary, Go, Danger };

struct Place {
    eng::Vec2 anchor{0.5f, 0.5f}; // 0..1 of the parent
    eng::Vec2 position{0, 0};     // canvas units from the anchor
    eng::Vec2 size{100, 100};
};

// A screen canvas; its root is the returned canvas's transform.
eng::Canvas& canvas(eng::World& world, const char* name, int sortOrder = 0);
eng::GameObject& element(eng::World& world, const char* name, eng::Transform& parent,
                         const Place& place);
// Fills the parent.
eng::GameObject& fill(eng::World& world, const char* name, eng::Transform& parent);

// A vertical gradient over the whole parent.
eng::Image& gradient(eng::World& world, eng::Transform& parent, const eng::Color& top,
                     const eng::Color& bottom);
eng::Image& panel(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                  const eng::Color& color = colour::Glass, bool outlined = true);
eng::Text& label(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                 const std::string& text, int fontSize, const eng::Color& color = colour::Text,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, bool bold = true);
eng::Button& button(eng::World& world, const char* name, eng::Transform& parent,
                    const Place& place, const std::string& text, ButtonStyle style,
                    int fontSize = 44);
// The top-left back button of a screen.
eng::Button& backButton(eng::World& world, eng::Transform& root);
eng::Image& icon(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                 const eng::Sprite& sprite, const eng::Color& color = colour::Text);

void onClick(eng::Button& button, std::function<void()> action);
// A centred dialog box with its heading over a dark veil that comes and goes with it; starts
// hidden.
eng::GameObject& dialog(eng::World& world, eng::Transform& root, const char* name, eng::Vec2 size,
                        const char* heading);

// A horizontal bar: a dark track with a filled image inside (fill amount = value).
eng::Image& bar(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                const eng::Color& fillColor = colour::Amber);
// A slider drawn as a bar, for behaviours that drive a slider value.
eng::Slider& sliderBar(eng::World& world, const char* name, eng::Transform& parent,
                       const Place& place, const eng::Color& fillColor = colour::Amber);

// The game's title: "ZERATHON" over a jet silhouette with its tag line.
eng::GameObject& titleArt(eng::World& world, eng::Transform& parent, const Place& place,
                          float scale = 1.0f);
// A top view of a delta-winged jet, white on clear.
eng::Sprite jetSilhouette();
// A triangle pointing right: the play sign.
eng::Sprite playSign();

// A level's rating under its star key in words: the share of the time left when it was last
// completed ("62% LEFT"), or "NOT FLOWN".
std::string ratingText(const eng::SettingsStore& store, std::string_view starKey);

// Keyboard and gamepad focus for the canvas's buttons; the focus frame is drawn last, so
// create it after the screen's other widgets.
eng::UiNavigator& focusNavigation(eng::World& world, eng::Transform& root,
                                  eng::Button* preferred = nullptr);

} // namespace content::screen
