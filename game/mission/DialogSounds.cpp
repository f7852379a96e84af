/*
 * Ties the audio pause of the world to the panel's enable and disable callbacks, and does nothing
 * where the world has no audio.
 */
#include "game/mission/DialogSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace game {

void DialogSounds::onEnable() {
    if (eng::Audio* audio = eng::Audio::of(world())) audio->setPaused(true);
}

void DialogSounds::onDisable() {
    if (eng::Audio* audio = eng::Audio::of(world())) audio->setPaused(false);
}

} // namespace game
