#pragma once
// The front end's clicks and chimes: one-shots played where the main camera is, at the stored
// effects volume read at the moment they play.

#include "engine/audio/AudioClip.h"

namespace eng {
class World;
}

namespace game {

// Plays `clip` at the main camera's position (the origin without one) at `volume`.
void playAtMainCamera(eng::World& world, const eng::AudioClipPtr& clip, float volume);
// The same at the stored "sound" volume.
void playClick(eng::World& world, const eng::AudioClipPtr& clip);

} // namespace game
