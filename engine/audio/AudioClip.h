#pragma once
// A sound in memory: interleaved float samples (mono or stereo) at the clip's own sample rate.
// Clips never change once made, so the mixer thread reads them without a lock. The mixer
// resamples while it plays, so a clip keeps the rate it was recorded or synthesised at.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    // `samples` holds frames × channels values, channel-interleaved. Channels must be 1 or 2.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int frames() const { return frames_; }
    // Seconds at normal pitch.
    float length() const;
    const std::vector<float>& samples() const { return samples_; }
    const float* data() const { return samples_.data(); }

  private:
    std::string name_;
    int channels_;
    int sampleRate_;
    int frames_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Makes a mono clip from samples.
AudioClipPtr makeMonoClip(std::string name, int sampleRate, std::vector<float> samples);

// Reads a WAV file (16-bit PCM or 32-bit float, among the formats SDL reads; mono or stereo).
// A missing or unreadable file logs one error line naming it and gives null.
AudioClipPtr loadWav(const std::filesystem::path& path);
// The same from bytes in memory; `name` names the clip and the error line.
AudioClipPtr decodeWav(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace eng
