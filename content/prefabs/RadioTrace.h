#pragma once
// The radio's voice trace under the level HUD's health bar: a green line that runs flat while
// the radio is quiet and jitters while the commander speaks.

namespace eng {
class AudioSource;
class Transform;
class World;
} // namespace eng

namespace content {

void addRadioTrace(eng::World& world, eng::Transform& hud, eng::AudioSource& radio);

} // namespace content
