#pragma once
// Mixes playing voices into interleaved stereo float frames. A voice is a clip with a read
// position (in the clip's frames, fractional so any pitch and any clip rate work), a volume,
// a pan, a pitch and a loop flag. The mixer knows nothing of devices or threads: the audio
// system calls it from the device callback under its lock, tests and benchmarks call it
// directly. mix() neither allocates nor frees; clips of finished voices are let go by the
// calls that run on the main thread (play, stop, releaseFinished).

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = std::uint32_t; // 0: no voice

struct VoiceParams {
    AudioClipPtr clip;
    float volume = 1; // linear gain, 0..1 (more is allowed and simply louder)
    float pan = 0;    // -1 left .. 0 centre .. 1 right
    float pitch = 1;  // playback rate: 2 plays an octave up in half the time
    bool loop = false;
    double startFrame = 0; // where in the clip to begin
};

class Mixer {
  public:
    explicit Mixer(int sampleRate = 48000, int maxVoices = 128);

    int sampleRate() const { return sampleRate_; }
    int maxVoices() const { return static_cast<int>(voices_.size()); }

    // Starts a voice; 0 when the clip is empty or every voice is busy.
    VoiceId play(const VoiceParams& params);
    void stop(VoiceId id);
    void stopAll();
    void setGain(VoiceId id, float volume, float pan);
    void setPitch(VoiceId id, float pitch);
    void setLoop(VoiceId id, bool loop);
    void setVoicePaused(VoiceId id, bool paused);
    void seek(VoiceId id, double frame);

    // Still sounding (or paused): false once a non-looping clip has run out, or after stop.
    bool playing(VoiceId id) const;
    // Read position in clip frames; 0 for an unknown voice.
    double position(VoiceId id) const;
    int activeVoices() const;
    // Drops the clips of voices that ran out, so their memory goes on this thread.
    void releaseFinished();

    // Everything freezes while paused: voices keep their places and the output is silent.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void setMasterVolume(float v) { master_ = v < 0 ? 0 : v; }
    float masterVolume() const { return master_; }

    // Writes `frames` stereo frames (2 × frames floats) to `out`, replacing what was there.
    void mix(float* out, int frames);
    // Moves every voice on by `frames` as mix() would, without working out the sound: for a
    // clock that nobody listens to. Positions may differ from mix()'s in the last bits.
    void advance(int frames);

  private:
    struct Voice {
        AudioClipPtr clip;
        std::uint32_t generation = 0;
        bool used = false;     // holds a voice that was started
        bool finished = false; // ran out; the slot is free once its clip is dropped
        bool paused = false;
        bool loop = false;
        double position = 0;
        double step = 1; // clip frames per output frame
        float pitch = 1;
        // Gains ramp from `current` to `target` over one mix call, so volume and pan changes
        // do not click.
        float targetLeft = 0, targetRight = 0;
        float currentLeft = 0, currentRight = 0;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void updateStep(Voice& v) const;
    void mixVoice(Voice& v, float* out, int frames) const;
    template <int Channels>
    static int mixFrames(Voice& v, float* out, int frames, float dl, float dr);

    int sampleRate_;
    std::vector<Voice> voices_;
    bool paused_ = false;
    float master_ = 1;
};

// Stereo gains of the balance pan law: the centre keeps both channels at full volume.
void panGains(float volume, float pan, float& left, float& right);

} // namespace eng
