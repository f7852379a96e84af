// A WAV file of any bytes through the loader the radio calls use.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto clip = eng::decodeWav(std::span<const std::uint8_t>(data, size), "fuzz");
    if (clip && clip->frames() > 0) {
        volatile float last = clip->samples().back();
        (void)last;
        (void)clip->length();
    }
    return 0;
}
