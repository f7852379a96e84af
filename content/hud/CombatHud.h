#pragma once
// The combat pieces of a level's HUD, added with one call after the flight HUD:
//
//   FlightHud hud = buildFlightHud(world, *player.controller);
//   addCombatHud(world, *hud.root, *player.root);
//
// The corner radar with its sweeping beam (enemy jets red, ground defences orange), red arrows
// on the screen edge toward enemy jets out of view and markers with their distance over those
// in view, the gun sight where the nose points (unless the HUD has a sight of its own), the missile seeker's lock-on boxes and tone,
// and the RADAR switch with its panel.

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {
class RadarSystem;
class pointer;
} // namespace game

namespace content {

struct CombatHud {
    game::RadarSystem* radar = nullptr;
    game::pointer* indicators = nullptr;
    eng::GameObject* crosshair = nullptr;
    eng::GameObject* radarOffPanel = nullptr; // shown: the radar is off
};

struct CombatHudOptions {
    bool radarSwitch = true; // a HUD with no room on its top bar leaves the switch out
};

CombatHud addCombatHud(eng::World& world, eng::GameObject& hudRoot, eng::GameObject& playerJet,
                       const CombatHudOptions& options = {});

} // namespace content
