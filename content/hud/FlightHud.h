#pragma once
// The in-flight HUD of the levels, laid out for a phone held in landscape: throttle lever and
// joystick on the left; brake, gear, boost and the two fire buttons with their read-outs on
// the right; speed and height at the top right; view and steering switches at the top; the
// missile and boost offers, which the back key closes. Desktop keys ride along.

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
class World;
} // namespace eng

namespace game {
class JetController;
}

namespace content {

struct FlightHud {
    eng::GameObject* root = nullptr;
    eng::Slider* throttle = nullptr;
    eng::GameObject* topBar = nullptr; // hidden while an offer shows
};

// Builds the HUD canvas and wires the jet's HUD references to it.
FlightHud buildFlightHud(eng::World& world, game::JetController& jet);

// The stick at the bottom left: it drives the "Horizontal" and "Vertical" axes.
eng::GameObject& addJoystick(eng::World& world, eng::Transform& root);

// The boost button at the bottom right: a dark ring with the charge gauge filling round it.
struct BoostButton {
    eng::GameObject* button = nullptr;
    eng::Image* gauge = nullptr;
    eng::Button* press = nullptr;
};
BoostButton addBoostButton(eng::World& world, eng::Transform& root);

// A read-out at the top right ("512<tab>KN"): the same one-space gap between number and unit
// at any number of digits.
eng::Text& addReadout(eng::World& world, eng::Transform& root, const char* name, eng::Vec2 at);

// The two round fire buttons stacked at the right, each with its ammunition read-out at its
// left, and the missile pods either side of the upper one.
struct FireFace {
    const char* name;
    const char* face;  // the word, shown when there is no picture
    float size;
    eng::Color colour;
    eng::Sprite icon;  // the weapon's picture
};
struct FireButtons {
    eng::GameObject* group = nullptr;
    eng::Button* upper = nullptr;
    eng::Button* lower = nullptr;
    eng::Text* upperCount = nullptr;
    eng::Text* lowerCount = nullptr;
    eng::GameObject* leftPod = nullptr;
    eng::GameObject* rightPod = nullptr;
};
FireButtons addFireButtons(eng::World& world, eng::Transform& root, const FireFace& upper,
                           const FireFace& lower);

// Hangars and the tower hurt a jet that flies into them: tagged "Scene", with a box around
// their mesh.
void markHarmfulScenery(eng::World& world);

} // namespace content
