#pragma once
// The HUD of a current level: the flight HUD under a top bar that hides whenever a panel or an
// offer covers the screen, with the pause button, countdown, health bar, gun sight, guided
// missile and roll buttons, the steering-mode switch; the complete, failed and pause panels
// with their stars and cash; the three offers; the radio and the hit/miss picture. The HUD
// object carries gui1 with the countdown, camera switch, fire and boost controllers.
//
// Laid out on a 1920x1080 reference that keeps its height, so a wide phone (2400x1080) gains
// room at the sides and a small one (640x360) scales it down whole.

#include <functional>

namespace eng {
class GameObject;
class Slider;
class Transform;
class World;
} // namespace eng

namespace game {
class gui1;
class LevelHudController;
class OptionPages;
class Timer;
} // namespace game

namespace content {

struct PlayerJet;

struct LevelHud {
    eng::GameObject* root = nullptr;
    eng::GameObject* topBar = nullptr;
    game::gui1* gui = nullptr;
    game::Timer* timer = nullptr;
    eng::Slider* throttle = nullptr;
};

// Builds the HUD for `player` with a countdown of `allowance` seconds. Call inside a build
// scope.
LevelHud buildLevelHud(eng::World& world, PlayerJet& player, float allowance);

// The countdown's read-outs (minutes, seconds, hundredths) at the left end of the top bar, and
// its Timer on the HUD object `root`.
game::Timer& addCountdown(eng::World& world, eng::GameObject& root, eng::Transform& bar,
                          float allowance);

// Pieces both mission HUDs are built from. The gun sight in the middle of the screen is tagged
// "Crosshair"; the guided-missile button and the roll buttons answer to `gui`; the complete,
// failed and pause panels show their stars and cash, and the failed one offers `skipLevel`
// when it is given.
eng::GameObject& addGunSight(eng::World& world, eng::Transform& bar);
void addGuidedButton(eng::World& world, eng::Transform& bar, game::LevelHudController& gui);
void addRollButtons(eng::World& world, eng::Transform& bar, game::LevelHudController& gui);
// The pause panel also opens the option pages, which it returns.
game::OptionPages& addPanels(eng::World& world, eng::GameObject& root, game::LevelHudController& gui,
                             std::function<void()> skipLevel = {});

} // namespace content
