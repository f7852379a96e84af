/*
 * Keeps a source's playback flags and passes each change on to Audio, which owns the voices. The
 * flags change even without an audio system. Playing and paused are never both true, and Audio's
 * frame sync clears playing when the clip runs out.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace eng {

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    // Must come before the swap: Audio uses clip_'s sample rate to convert the running voice's
    // position.
    if (state_.playing || state_.paused) stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    // A disabled source, or one on an inactive object, is silent.
    if (!isActiveAndEnabled() || !clip_) return;
    state_.playing = true;
    state_.paused = false;
    state_.time = 0;
    if (state_.audio) state_.audio->startVoice(*this);
}

void AudioSource::stop() {
    state_.playing = false;
    state_.paused = false;
    state_.time = 0;
    if (state_.audio) state_.audio->stopVoices(*this);
}

// Only the main clip is held; one-shots of this source keep sounding.
void AudioSource::pause() {
    if (!state_.playing) return;
    state_.playing = false;
    state_.paused = true;
    if (state_.audio) state_.audio->setVoicePaused(*this, true);
}

void AudioSource::unPause() {
    if (!state_.paused) return;
    state_.paused = false;
    state_.playing = true;
    if (state_.audio) state_.audio->setVoicePaused(*this, false);
}

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    if (state_.audio) state_.audio->startOneShot(*this, std::move(clip), volumeScale);
}

void AudioSource::setTime(float seconds) {
    if (!clip_) return;
    state_.time = math::clamp(seconds, 0.0f, clip_->length());
    if (state_.audio) state_.audio->seek(*this, state_.time);
}

void AudioSource::onEnable() {
    state_.audio = Audio::of(world());
    // Registration precedes play(), which needs state_.audio to start a voice.
    if (state_.audio) state_.audio->addSource(*this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    // Stops while state_.audio is still set, otherwise the voices would play on.
    stop();
    if (state_.audio) state_.audio->removeSource(*this);
    state_.audio = nullptr;
}

} // namespace eng
