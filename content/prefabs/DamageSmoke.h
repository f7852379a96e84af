#pragma once
// The smoke trail a badly hit jet drags behind it: a hidden plume at `at`, shown for good by a
// smokeActivator on `damaged` (the object whose hit points it reads) once a quarter of them
// are gone.

namespace eng {
class GameObject;
class Transform;
class World;
} // namespace eng

namespace game {
class smokeActivator;
}

namespace content {

game::smokeActivator& addDamageSmoke(eng::World& world, eng::GameObject& damaged, eng::Transform& at);

} // namespace content
