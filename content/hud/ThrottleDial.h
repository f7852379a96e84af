#pragma once
// The throttle dial in place of the throttle lever, for a level that teaches it: a ring at the
// left of the screen turned with a finger from 9 o'clock down to full throttle, with its knob,
// its reading in the middle, a first-run tutorial and a pulsing hand. The lever stays behind
// the scenes (the keys and the wheel still move it) and the dial and lever follow each other.

namespace eng {
class World;
}

namespace game {
class JetController;
class RadialSlider;
} // namespace game

namespace content {

struct LevelHud;

game::RadialSlider& addThrottleDial(eng::World& world, LevelHud& hud, game::JetController& jet);

} // namespace content
