#pragma once
// Flares for a jet that missiles are fired at: a burst of bright falling flares with their glow,
// FlaresActivation deciding when, and the decoy that turns the fooled missile away.

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace game {
class FlaresActivation;
}

namespace content {

// Adds the flares to `jet` (the object missiles chase). Call inside a build scope.
game::FlaresActivation& addFlares(eng::World& world, eng::GameObject& jet);

} // namespace content
