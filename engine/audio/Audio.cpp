#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

namespace {
// The World clamps a frame's real step to a third of a second; a step never moves more.
constexpr double kMaxVirtualStep = 1.0 / 3.0;

// The sound libraries under SDL print their own complaints straight to stderr while a device
// is looked for (eight lines on a machine without a sound card). The game says what matters in
// its one warning, so stderr is pointed at /dev/null while the device is opened.
class QuietStderr {
public:
    QuietStderr() {
#if defined(__unix__)
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
} // namespace

Audio::Audio(World& world, AudioOptions options)
    : world_(world), mixer_(options.sampleRate, options.maxVoices) {
    if (options.device) openDevice(options);
}

Audio::~Audio() {
    if (device_) SDL_CloseAudioDevice(device_); // waits for a running callback
    if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio* Audio::of(World& world) {
    return world.subsystem<Audio>();
}

Audio& Audio::install(World& world, AudioOptions options) {
    return world.addSubsystem(std::make_unique<Audio>(world, options));
}

// A machine without a usable sound device still plays the game: one warning, then silence.
void Audio::openDevice(const AudioOptions& options) {
    std::string why;
    {
        QuietStderr quiet;
        why = tryOpenDevice(options);
    }
    if (!why.empty()) log::warning("no sound: " + why + "; the game plays silent");
}

// Opens and starts the device; returns why not, or empty.
std::string Audio::tryOpenDevice(const AudioOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    // Audio stays initialised even when no device opens: shutting it down waits for the sound
    // library's device-watching thread to wake (up to a tenth of a second), which would hold up
    // the first frame. It is shut down with the game instead.
    ownsSdlAudio_ = true;
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
    want.callback = &Audio::deviceCallback;
    want.userdata = this;
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (!device_) return std::string("cannot open an audio device (") + SDL_GetError() + ")";
    // The device may run at another rate; nothing plays yet, so the mixer simply follows.
    mixer_ = Mixer(have.freq, options.maxVoices);
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void Audio::deviceCallback(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<Audio*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    {
        std::lock_guard lock(audio->mutex_);
        audio->mixer_.mix(out, frames);
    }
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int Audio::sampleRate() const {
    std::lock_guard lock(mutex_);
    return mixer_.sampleRate();
}

void Audio::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    mixer_.setPaused(paused);
}

bool Audio::paused() const {
    std::lock_guard lock(mutex_);
    return mixer_.paused();
}

void Audio::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    mixer_.setMasterVolume(volume);
}

float Audio::masterVolume() const {
    std::lock_guard lock(mutex_);
    return mixer_.masterVolume();
}

// ---- the once-a-frame sync -----------------------------------------------------------------

void Audio::present(World& world) {
    {
        std::lock_guard lock(mutex_);
        if (!device_) advanceVirtualClock(world.time().unscaledDeltaTime);
        const ListenerPose ears = listenerPose();
        for (AudioSource* s : sources_)
            syncSource(*s, ears);
        mixer_.releaseFinished();
    }
    retireFinishedOneShotObjects();
}

// Moves the voices on by exactly as much sound as the frame's real step; with no device nobody
// hears it, so none is mixed. That step is the World's clamped one, so a huge or broken step
// from outside moves them at most a third of a second; a step that is not a number moves
// nothing (it would make the cast below undefined).
void Audio::advanceVirtualClock(double step) {
    if (!std::isfinite(step) || step <= 0) return;
    pendingFrames_ += std::min(step, kMaxVirtualStep) * mixer_.sampleRate();
    auto frames = static_cast<long long>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    mixer_.advance(static_cast<int>(frames));
}

ListenerPose Audio::listenerPose() const {
    if (listeners_.empty()) return {};
    Transform& t = listeners_.back()->transform();
    return {t.position(), t.rotation()};
}

SpatialGain Audio::heardAs(const AudioSource& s, const ListenerPose& ears) {
    const SpatialSettings spatial{s.spatialBlend, s.minDistance, s.maxDistance, s.rolloff};
    SpatialGain heard = spatial.spatialBlend > 0
                            ? spatialize(spatial, s.transform().position(), ears)
                            : SpatialGain{};
    heard.gain *= math::clamp01(s.volume);
    return heard;
}

void Audio::applyGains(AudioSource& s, const ListenerPose& ears) {
    const SpatialGain heard = heardAs(s, ears);
    mixer_.setGain(s.state_.voice, heard.gain, heard.pan);
    for (auto& shot : s.state_.oneShots)
        mixer_.setGain(shot.voice, heard.gain * shot.scale, heard.pan);
}

void Audio::syncSource(AudioSource& s, const ListenerPose& ears) {
    auto& st = s.state_;
    std::erase_if(st.oneShots, [&](const auto& shot) { return !mixer_.playing(shot.voice); });
    if (st.voice && !mixer_.playing(st.voice)) {
        // A non-looping clip ran out.
        st.voice = 0;
        st.playing = false;
        st.time = 0;
    }
    if (st.voice) {
        mixer_.setPitch(st.voice, s.pitch);
        mixer_.setLoop(st.voice, s.loop);
        st.time = static_cast<float>(mixer_.position(st.voice) / s.clip_->sampleRate());
    }
    applyGains(s, ears);
}

void Audio::retireFinishedOneShotObjects() {
    std::erase_if(oneShotObjects_, [&](const Handle<GameObject>& h) {
        GameObject* obj = h.get();
        if (!obj) return true;
        auto* source = obj->getComponent<AudioSource>();
        if (source && (source->isPlaying() || source->state_.paused)) return false;
        world_.destroy(*obj);
        return true;
    });
}

// ---- sources and listeners ----------------------------------------------------------------

void Audio::addSource(AudioSource& s) {
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void Audio::removeSource(AudioSource& s) {
    std::erase(sources_, &s);
}

void Audio::addListener(AudioListener& l) {
    removeListener(l);
    listeners_.push_back(&l);
}

void Audio::removeListener(AudioListener& l) {
    std::erase(listeners_, &l);
}

void Audio::startVoice(AudioSource& s) {
    std::lock_guard lock(mutex_);
    auto& st = s.state_;
    mixer_.stop(st.voice);
    // Start at the level it is heard at, not with a fade-in from silence.
    const SpatialGain heard = heardAs(s, listenerPose());
    VoiceParams p;
    p.clip = s.clip_;
    p.pitch = s.pitch;
    p.loop = s.loop;
    p.volume = heard.gain;
    p.pan = heard.pan;
    st.voice = mixer_.play(p);
    if (!st.voice)
        log::warning("sound " + s.clip_->name() + " dropped: all " +
                     std::to_string(mixer_.maxVoices()) + " voices are busy");
}

void Audio::stopVoices(AudioSource& s) {
    std::lock_guard lock(mutex_);
    auto& st = s.state_;
    mixer_.stop(st.voice);
    st.voice = 0;
    for (auto& shot : st.oneShots)
        mixer_.stop(shot.voice);
    st.oneShots.clear();
}

void Audio::setVoicePaused(AudioSource& s, bool paused) {
    std::lock_guard lock(mutex_);
    mixer_.setVoicePaused(s.state_.voice, paused);
}

void Audio::seek(AudioSource& s, float seconds) {
    std::lock_guard lock(mutex_);
    mixer_.seek(s.state_.voice, static_cast<double>(seconds) * s.clip_->sampleRate());
}

void Audio::startOneShot(AudioSource& s, AudioClipPtr clip, float scale) {
    std::lock_guard lock(mutex_);
    const SpatialGain heard = heardAs(s, listenerPose());
    VoiceParams p;
    p.clip = std::move(clip);
    p.volume = heard.gain * scale;
    p.pan = heard.pan;
    if (const VoiceId id = mixer_.play(p)) s.state_.oneShots.push_back({id, scale});
}

AudioSource* Audio::playClipAtPoint(AudioClipPtr clip, const Vec3& position, float volume) {
    if (!clip) return nullptr;
    AudioSource* source = nullptr;
    {
        BuildScope scope(world_);
        GameObject& obj = world_.createObject("One shot audio");
        obj.transform().setPosition(position);
        source = &obj.addComponent<AudioSource>();
        source->setClip(std::move(clip));
        source->volume = volume;
        source->spatialBlend = 1;
        source->playOnAwake = true;
        oneShotObjects_.emplace_back(obj);
    }
    return source;
}

void playClipAtPoint(World& world, AudioClipPtr clip, const Vec3& position, float volume) {
    if (Audio* audio = Audio::of(world)) audio->playClipAtPoint(std::move(clip), position, volume);
}

} // namespace eng
