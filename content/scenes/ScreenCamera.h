#pragma once
// The camera of a screen without a 3D view: it clears to the screen's colour and carries the
// screen's music source.

namespace eng {
class Camera;
class World;
} // namespace eng

namespace content {

eng::Camera& screenCamera(eng::World& world);

} // namespace content
