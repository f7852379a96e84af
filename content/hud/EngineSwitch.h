#pragma once
// The engine switch of a jet standing on the runway: a button above the throttle lever that
// shuts the engine down (the lever, the brake button and the exhaust go, the jet stands still)
// and starts it again. The engine is running when the level opens.

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {
class EngineController;
}

namespace content {

struct PlayerJet;

game::EngineController& addEngineSwitch(eng::World& world, eng::GameObject& hudRoot, PlayerJet& player);

} // namespace content
