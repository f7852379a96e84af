#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {
constexpr std::uint32_t kSlotBits = 12;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;

// The low 12 bits hold slot + 1 and the rest the generation, so 0 is never a valid id. Slot 2 at
// generation 5 gives 5 * 4096 + 3 = 20483.
VoiceId makeId(std::size_t slot, std::uint32_t generation) {
    return (generation << kSlotBits) | static_cast<std::uint32_t>(slot + 1);
}
} // namespace

// Works as a balance: the centre leaves both sides at full volume, and panning only lowers the far
// side. Volume 1 at pan 0.5 gives left 0.5 and right 1.
void panGains(float volume, float pan, float& left, float& right) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    left = volume * std::min(1.0f, 1.0f - p);
    right = volume * std::min(1.0f, 1.0f + p);
}

// The pool never grows, and its cap of 4095 keeps slot + 1 within the id's 12 bits.
Mixer::Mixer(int sampleRate, int maxVoices)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      voices_(static_cast<std::size_t>(std::clamp(maxVoices, 1, static_cast<int>(kSlotMask)))) {}

Mixer::Voice* Mixer::find(VoiceId id) {
    const std::uint32_t slot = (id & kSlotMask);
    if (slot == 0 || slot > voices_.size()) return nullptr;
    Voice& v = voices_[slot - 1];
    // The generation check rejects an old id whose slot has been given to another sound. Callers
    // then treat it as not playing, so late calls cannot touch the new voice.
    return v.used && makeId(slot - 1, v.generation) == id ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    return const_cast<Mixer*>(this)->find(id);
}

void Mixer::updateStep(Voice& v) const {
    // Clip frames to advance per output frame: a 44100 Hz clip at pitch 2 in a 48000 Hz mixer
    // steps 1.8375. Negative pitch counts as 0.
    v.step = static_cast<double>(std::max(v.pitch, 0.0f)) * v.clip->sampleRate() / sampleRate_;
}

VoiceId Mixer::play(const VoiceParams& p) {
    if (!p.clip || p.clip->frames() == 0) return 0;
    // Finished voices are reusable at once, even before releaseFinished() has run.
    auto free = std::find_if(voices_.begin(), voices_.end(),
                             [](const Voice& v) { return !v.used || v.finished; });
    if (free == voices_.end()) return 0;
    Voice& v = *free;
    // Read before the slot is reset, since the reset would lose the count. It wraps at 20 bits,
    // the room left in the id.
    const std::uint32_t generation = (v.generation + 1) & ((1u << (32 - kSlotBits)) - 1);
    v = Voice{};
    v.generation = generation;
    v.clip = p.clip;
    v.used = true;
    v.loop = p.loop;
    v.pitch = p.pitch;
    v.position = std::clamp(p.startFrame, 0.0, static_cast<double>(p.clip->frames()));
    updateStep(v);
    panGains(p.volume, p.pan, v.targetLeft, v.targetRight);
    // A new voice starts at its level: the clip's own envelope decides how it begins.
    v.currentLeft = v.targetLeft;
    v.currentRight = v.targetRight;
    return makeId(static_cast<std::size_t>(free - voices_.begin()), generation);
}

void Mixer::stop(VoiceId id) {
    if (Voice* v = find(id)) {
        v->clip.reset();
        v->used = false;
    }
}

void Mixer::stopAll() {
    for (Voice& v : voices_) {
        v.clip.reset();
        v.used = false;
    }
}

void Mixer::setGain(VoiceId id, float volume, float pan) {
    // Sets only the target; the next mix ramps to it, which avoids a click from a sudden jump.
    if (Voice* v = find(id)) panGains(volume, pan, v->targetLeft, v->targetRight);
}

void Mixer::setPitch(VoiceId id, float pitch) {
    // A finished voice may already have lost its clip, which updateStep() reads.
    if (Voice* v = find(id); v && !v->finished) {
        v->pitch = pitch;
        updateStep(*v);
    }
}

void Mixer::setLoop(VoiceId id, bool loop) {
    if (Voice* v = find(id)) v->loop = loop;
}

void Mixer::setVoicePaused(VoiceId id, bool paused) {
    if (Voice* v = find(id)) v->paused = paused;
}

void Mixer::seek(VoiceId id, double frame) {
    if (Voice* v = find(id); v && !v->finished)
        v->position = std::clamp(frame, 0.0, static_cast<double>(v->clip->frames()));
}

bool Mixer::playing(VoiceId id) const {
    const Voice* v = find(id);
    return v && !v->finished;
}

double Mixer::position(VoiceId id) const {
    const Voice* v = find(id);
    return v ? v->position : 0.0;
}

int Mixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.used && !v.finished; }));
}

// Mixing only marks a voice finished; the clip reference is dropped here, so the mix itself never
// frees sample memory. The slot stays marked as used and finished, so its id reads as not playing.
void Mixer::releaseFinished() {
    for (Voice& v : voices_)
        if (v.used && v.finished) v.clip.reset();
}

void Mixer::mix(float* out, int frames) {
    // Voices add to the buffer, so it must start at zero; this also gives silence while paused.
    // The max keeps a negative count from becoming a huge size.
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(std::max(frames, 0)));
    if (paused_ || frames <= 0) return;
    for (Voice& v : voices_)
        if (v.used && !v.finished && !v.paused) mixVoice(v, out, frames);
    if (master_ != 1.0f)
        for (int i = 0; i < 2 * frames; ++i)
            out[i] *= master_;
}

void Mixer::advance(int frames) {
    if (paused_ || frames <= 0) return;
    for (Voice& v : voices_) {
        if (!v.used || v.finished || v.paused || v.step <= 0.0) continue;
        const double end = static_cast<double>(v.clip->frames());
        const double pos = v.position + v.step * frames;
        if (pos < end) {
            v.position = pos;
        } else if (v.loop) {
            v.position = std::fmod(pos, end);
        } else {
            v.finished = true;
            v.position = end;
        }
        v.currentLeft = v.targetLeft;
        v.currentRight = v.targetRight;
    }
}

// Linear interpolation between neighbouring clip frames: cheap, and clean enough for the
// pitch range a game uses. A looping voice reads across its end into its start. Returns the
// frames written; fewer than asked when a non-looping clip runs out.
template <int Channels> int Mixer::mixFrames(Voice& v, float* out, int frames, float dl, float dr) {
    const float* data = v.clip->data();
    const int length = v.clip->frames();
    const double end = static_cast<double>(length);
    const double step = v.step;
    const bool loop = v.loop;
    float gl = v.currentLeft, gr = v.currentRight;
    double pos = v.position;
    int i = 0;
    for (; i < frames; ++i) {
        const int i0 = static_cast<int>(pos);
        int i1 = i0 + 1;
        // At the last frame a loop blends towards frame 0, while a single play repeats the last
        // frame.
        if (i1 >= length) i1 = loop ? 0 : i0;
        const float frac = static_cast<float>(pos - i0);
        // The gain moves before it is used, so the block's last frame lands on the target.
        gl += dl;
        gr += dr;
        if constexpr (Channels == 1) {
            const float s = data[i0] + (data[i1] - data[i0]) * frac;
            out[2 * i] += s * gl;
            out[2 * i + 1] += s * gr;
        } else {
            const float* a = data + 2 * i0;
            const float* b = data + 2 * i1;
            out[2 * i] += (a[0] + (b[0] - a[0]) * frac) * gl;
            out[2 * i + 1] += (a[1] + (b[1] - a[1]) * frac) * gr;
        }
        pos += step;
        if (pos >= end) {
            if (!loop) {
                v.finished = true;
                pos = end;
                // This frame is already written, and break skips the loop's own increment, so it
                // is counted here.
                ++i;
                break;
            }
            // The remainder keeps the fraction, so loops do not drift: in a 4-frame clip, 3.5 plus
            // step 1 gives 4.5 and wraps to 0.5. It also copes with a step longer than the clip.
            pos = std::fmod(pos, end);
        }
    }
    v.position = pos;
    return i;
}

void Mixer::mixVoice(Voice& v, float* out, int frames) const {
    if (v.step <= 0.0) return; // pitch 0 holds the voice where it is
    const float rampStep = 1.0f / static_cast<float>(frames);
    const float dl = (v.targetLeft - v.currentLeft) * rampStep;
    const float dr = (v.targetRight - v.currentRight) * rampStep;
    if (v.clip->channels() == 1)
        mixFrames<1>(v, out, frames, dl, dr);
    else
        mixFrames<2>(v, out, frames, dl, dr);
    // Setting the exact target removes the rounding error left by the summed ramp steps.
    v.currentLeft = v.targetLeft;
    v.currentRight = v.targetRight;
}

} // namespace eng
