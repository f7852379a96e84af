#pragma once
// A sound on a game object. It plays its clip through the World's audio system, positioned by
// its object when spatialBlend is above 0. A source only sounds while it is enabled on an
// active object: disabling it (or its object) stops it, and enabling it again with
// playOnAwake starts the clip afresh.
//
// Playback state (isPlaying, time) is brought up to date once a frame, after the GUI pass; a
// World without the audio system keeps the state flags but never advances time.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Behaviour.h"

namespace eng {

class Audio;

class AudioSource : public Behaviour {
  public:
    float volume = 1; // 0..1
    float pitch = 1;  // playback rate; 2 is an octave up and half as long
    bool loop = false;
    bool playOnAwake = true; // play when the source becomes enabled
    float spatialBlend = 0;  // 0: plain stereo sound, 1: heard from the object's position
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;

    const AudioClipPtr& clip() const { return clip_; }
    // Choosing a different clip stops the one that is playing; the same clip changes nothing.
    void setClip(AudioClipPtr clip);

    // Starts the clip from the beginning (restarts it if it was playing).
    void play();
    // Stops the clip and the one-shots of this source; time goes back to 0.
    void stop();
    // Holds the clip where it is; isPlaying() reads false until unPause().
    void pause();
    void unPause();
    // True from play() until stop(), pause(), or the end of a non-looping clip. The global
    // audio pause (Audio::setPaused) leaves it true: the sound is only held.
    bool isPlaying() const { return state_.playing; }
    // Plays `clip` once over whatever this source plays, at volume × volumeScale.
    void playOneShot(AudioClipPtr clip, float volumeScale = 1);

    // Seconds into the clip at normal pitch.
    float time() const { return state_.time; }
    void setTime(float seconds);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Audio;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    // What is playing now. Copies of a source (clones of its object) start silent, so copying
    // this part gives a fresh state.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
        Audio* audio = nullptr;
        VoiceId voice = 0;
        bool playing = false;
        bool paused = false;
        float time = 0;
        std::vector<OneShot> oneShots;
    };
    AudioClipPtr clip_;
    State state_;
};

} // namespace eng
