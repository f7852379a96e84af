/*
 * Registers the listener with the World's audio while enabled; a World without audio is tolerated.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace eng {

void AudioListener::onEnable() {
    audio_ = Audio::of(world());
    if (audio_) audio_->addListener(*this);
}

void AudioListener::onDisable() {
    if (audio_) audio_->removeListener(*this);
    audio_ = nullptr;
}

} // namespace eng
