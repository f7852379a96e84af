#pragma once
// The engine systems every run plugs into its World, in the order their frame hooks must run.

namespace eng {
class SdlEventPump;
class World;
} // namespace eng

namespace app {

// Input, device services, UI, physics and audio. A windowed run passes its event pump, which
// feeds input and the device services; headless runs have none and open no audio device.
void installEngineSystems(eng::World& world, eng::SdlEventPump* pump);

} // namespace app
