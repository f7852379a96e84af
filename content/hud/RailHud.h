#pragma once
// The HUD of an older rail level: the stick, one fire button with the gun/missile selector,
// the boost button that pushes the jet forward on its rig, the guided-missile and roll
// buttons, speed and height read-outs, the gun sight tagged "Crosshair"; a top bar with the
// pause and view buttons and the countdown (which only scores the stars here); the complete,
// failed and pause panels; the three offers; the radio and the hit/miss picture. The HUD
// object carries gui with the countdown, camera switch, FireController and Booster.

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {
class gui;
} // namespace game

namespace content {

struct RailHud {
    eng::GameObject* root = nullptr;
    game::gui* gui = nullptr;
};

// Builds the HUD for the rail jet `jet` with a countdown of `allowance` seconds. The crosshair
// camera is the small view of the target the view button trades for the cockpit. Call inside
// a build scope.
RailHud buildRailHud(eng::World& world, eng::GameObject& jet, eng::GameObject* crosshairCamera,
                     float allowance);

} // namespace content
