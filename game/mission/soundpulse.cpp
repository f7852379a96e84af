/*
 * Counts a playing radio as speech too; an unset Commands is silent.
 */
#include "game/mission/soundpulse.h"

#include "engine/audio/AudioSource.h"

namespace game {

bool soundpulse::speaking() const {
    return VoiceTrace::speaking() || (Commands && Commands->isPlaying());
}

} // namespace game
