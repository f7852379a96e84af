#pragma once
// The World's audio system: owns the mixer and the output device, keeps the sources and
// listeners, and once a frame (after the GUI pass) hands the mixer each source's volume, pan
// and pitch and reads back what has finished.
//
// The device callback runs on SDL's audio thread and takes the same short lock as the main
// thread's once-a-frame sync, for one mix of a few hundred frames. Without a device (headless,
// or a machine with no sound server) the mixer runs on a virtual clock driven by real time, so
// clips end and loops wrap exactly as they would be heard.

#include <memory>
#include <string>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"

namespace eng {

class AudioListener;
class AudioSource;
class GameObject;
class World;

struct AudioOptions {
    // Open a sound device. False: no device at all (headless runs, tests).
    bool device = true;
    int sampleRate = 48000;
    int bufferFrames = 512; // device buffer: ~11 ms at 48 kHz
    int maxVoices = 128;
};

class Audio : public Subsystem {
  public:
    explicit Audio(World& world, AudioOptions options = {});
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The World's audio system, or null when it has none.
    static Audio* of(World& world);
    // Creates the audio system and plugs it into the World.
    static Audio& install(World& world, AudioOptions options = {});

    bool hasDevice() const { return device_ != 0; }
    int sampleRate() const;

    // The global audio pause: every sound holds where it is and resumes from there.
    void setPaused(bool paused);
    bool paused() const;
    void setMasterVolume(float volume);
    float masterVolume() const;

    // Plays a clip once from a temporary object at `position`, which goes away when the clip
    // ends. Returns its source (null for no clip).
    AudioSource* playClipAtPoint(AudioClipPtr clip, const Vec3& position, float volume = 1);

    // Runs fn(Mixer&) under the audio lock (tests and tools).
    template <class Fn> decltype(auto) withMixer(Fn&& fn) {
        std::lock_guard lock(mutex_);
        return fn(mixer_);
    }

    void present(World& world) override;

  private:
    friend class AudioSource;
    friend class AudioListener;
    void openDevice(const AudioOptions& options);
    std::string tryOpenDevice(const AudioOptions& options);
    static void deviceCallback(void* self, unsigned char* stream, int bytes);
    void advanceVirtualClock(double step);

    // Called by sources and listeners as they come and go.
    void addSource(AudioSource& s);
    void removeSource(AudioSource& s);
    void addListener(AudioListener& l);
    void removeListener(AudioListener& l);
    void startVoice(AudioSource& s);
    void stopVoices(AudioSource& s);
    void setVoicePaused(AudioSource& s, bool paused);
    void seek(AudioSource& s, float seconds);
    void startOneShot(AudioSource& s, AudioClipPtr clip, float scale);

    ListenerPose listenerPose() const;
    // Volume and pan of a source as heard now; the callers hold the lock.
    static SpatialGain heardAs(const AudioSource& s, const ListenerPose& ears);
    void applyGains(AudioSource& s, const ListenerPose& ears);
    void syncSource(AudioSource& s, const ListenerPose& ears);
    void retireFinishedOneShotObjects();

    World& world_;
    mutable std::mutex mutex_;
    Mixer mixer_;
    unsigned device_ = 0;
    bool ownsSdlAudio_ = false;
    double pendingFrames_ = 0; // fraction of a frame carried to the next sync
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<Handle<GameObject>> oneShotObjects_;
};

// Plays a clip once at a point of the World; silent (and free) when the World has no audio.
void playClipAtPoint(World& world, AudioClipPtr clip, const Vec3& position, float volume = 1);

} // namespace eng
