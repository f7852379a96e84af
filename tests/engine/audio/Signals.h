#pragma once
// Small clips and buffer measurements shared by the audio tests.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace audiotest {

inline eng::AudioClipPtr sine(float seconds, int rate = 48000, float hz = 440,
                              float amplitude = 1) {
    std::vector<float> s(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) /
                                    static_cast<float>(rate));
    return eng::makeMonoClip("sine", rate, std::move(s));
}

// Mixes `frames` stereo frames and returns them.
inline std::vector<float> render(eng::Mixer& m, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    m.mix(out.data(), frames);
    return out;
}

// Largest magnitude of one channel (0 left, 1 right) of an interleaved stereo buffer.
inline float peak(const std::vector<float>& stereo, int channel) {
    float p = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2)
        p = std::max(p, std::abs(stereo[i]));
    return p;
}

} // namespace audiotest
