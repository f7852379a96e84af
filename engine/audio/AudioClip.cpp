/*
 * Turns WAV bytes into immutable clips of interleaved float samples. Both public loaders go
 * through one path: the chunk layout is checked first, then SDL parses the bytes, then the samples
 * are converted to float and copied into a clip. A failure at a checked step logs one error line
 * and gives null, while the clip constructor throws on a bad channel count or rate.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate),
      samples_(std::move(samples)) {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip " + name_ + ": channels must be 1 or 2");
    if (sampleRate_ <= 0)
        throw std::invalid_argument("audio clip " + name_ + ": sample rate must be positive");
    // Drops a trailing partial frame so that every frame has all its channels: 5 stereo samples
    // become 4, which is 2 frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    frames_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_));
}

float AudioClip::length() const {
    return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

AudioClipPtr makeMonoClip(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), 1, sampleRate, std::move(samples));
}

namespace {

// Logs and returns null in one expression, so each failing step can simply return it.
AudioClipPtr fail(const std::string& name, const std::string& why) {
    log::error("cannot load sound " + name + ": " + why);
    return nullptr;
}

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// SDL allocates each chunk at the size its header claims before reading it, so a few bytes
// claiming gigabytes would take them: every chunk must lie within the file.
std::string chunkProblem(std::span<const std::uint8_t> b) {
    // The length test runs first, so the two comparisons never read past a short buffer. The size
    // field at offset 4 is not checked.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return "not a RIFF/WAVE file";
    for (std::size_t at = 12; at < b.size();) {
        if (b.size() - at < 8) return "the file ends inside a chunk header";
        const std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
        const std::uint32_t size = le32(b, at + 4);
        // At least 8 bytes are known to remain here, so the subtraction cannot wrap. Writing it as
        // at + 8 + size could overflow where size_t is 32 bits.
        if (size > b.size() - at - 8)
            return "chunk \"" + id + "\" claims " + std::to_string(size) + " bytes, past the end of the file";
        // RIFF pads odd chunks to an even length: a size of 5 advances by 8 + 5 + 1 = 14. If the
        // final pad byte is absent, the offset passes the end and the loop simply stops.
        at += 8 + std::size_t(size) + (size & 1);
    }
    return {};
}

// SDL parses the file (PCM, float, ADPCM...) and converts it to float at its own rate; the
// stream SDL_RWops is closed by SDL_LoadWAV_RW in every case.
AudioClipPtr load(SDL_RWops* rw, const std::string& name, const std::string& label) {
    if (!rw) return fail(label, SDL_GetError());
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return fail(label, SDL_GetError());
    // Frees SDL's buffer on every return below, including the error ones.
    struct Free {
        Uint8* p;
        ~Free() { SDL_FreeWAV(p); }
    } owner{buffer};
    if (spec.channels != 1 && spec.channels != 2)
        return fail(label, std::to_string(spec.channels) + " channels (only mono or stereo)");

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0)
        return fail(label, SDL_GetError());
    // SDL converts in place, so the buffer must hold the largest intermediate result, len_mult
    // times the input. 1000 bytes with a multiplier of 2 need 2000.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return fail(label, SDL_GetError());
    // len_cvt is set only by a conversion that ran; data already in the right format keeps its
    // original length.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;

    // Copying the bytes gives properly typed float storage, and the division drops an incomplete
    // last float.
    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(name, spec.channels, spec.freq, std::move(samples));
}

AudioClipPtr decode(std::span<const std::uint8_t> bytes, const std::string& name, const std::string& label) {
    if (std::string why = chunkProblem(bytes); !why.empty()) return fail(label, why);
    // SDL takes the size as an int, so a larger buffer must be refused before the cast.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return fail(label, "the file is too large");
    // SDL reads straight from the caller's bytes without copying them, so they must outlive this
    // call; the finished clip no longer needs them.
    return load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, label);
}

} // namespace

AudioClipPtr loadWav(const std::filesystem::path& path) {
    // Clips are known by their file name without extension ("NiceShot"), errors by the path.
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path.string(), "cannot be read");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return decode(bytes, path.stem().string(), path.string());
}

AudioClipPtr decodeWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    return decode(bytes, name, name);
}

} // namespace eng
