#include "content/sounds/SoundKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

using Samples = std::vector<float>;

// ---- building blocks ----------------------------------------------------------------------

struct Synth {
    int rate;
    std::size_t frames(float seconds) const {
        return static_cast<std::size_t>(seconds * static_cast<float>(rate));
    }
    float t(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
};

// White noise from the engine's generator, seeded per clip so every build sounds the same.
Samples noise(std::size_t n, std::uint64_t seed) {
    eng::Random rng(seed);
    Samples s(n);
    for (float& v : s)
        v = rng.value() * 2 - 1;
    return s;
}

// One-pole low-pass: the smooth roll-off that turns hiss into rumble.
void lowPass(Samples& s, int rate, float cutoffHz) {
    const float a = 1 - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate));
    float y = 0;
    for (float& v : s)
        v = y += a * (v - y);
}

void highPass(Samples& s, int rate, float cutoffHz) {
    const float a = 1 - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate));
    float low = 0;
    for (float& v : s) {
        low += a * (v - low);
        v -= low;
    }
}

// Resonant band-pass (a two-pole state-variable filter) whose centre may move per sample.
template <class CentreFn> void bandPass(Samples& s, int rate, float q, CentreFn centreAt) {
    float low = 0, band = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float f = 2 * std::sin(kPi * std::min(centreAt(i), 0.2f * static_cast<float>(rate)) /
                                     static_cast<float>(rate));
        const float high = s[i] - low - band / q;
        band += f * high;
        low += f * band;
        s[i] = band;
    }
}

// Attack-decay envelope: a short linear rise, then an exponential fall with time constant
// `decay`. Starting from zero keeps the first sample silent.
float envelope(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

void mixInto(Samples& into, const Samples& from, float gain, std::size_t at = 0) {
    for (std::size_t i = 0; i < from.size() && at + i < into.size(); ++i)
        into[at + i] += gain * from[i];
}

// Short raised-cosine fades at both ends, so a one-shot never starts or stops on a step.
void fadeEnds(Samples& s, int rate, float fadeIn = 0.002f, float fadeOut = 0.01f) {
    const auto in = std::min(s.size(), static_cast<std::size_t>(fadeIn * static_cast<float>(rate)));
    const auto out =
        std::min(s.size(), static_cast<std::size_t>(fadeOut * static_cast<float>(rate)));
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *=
            0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(out));
}

// Makes a loop of `loopFrames` from a longer take: the take's tail is cross-faded into its
// head with equal-power weights, so the seam keeps its level and has no step.
Samples makeLoop(const Samples& take, std::size_t loopFrames) {
    const std::size_t fade = take.size() - loopFrames;
    Samples loop(take.begin(), take.begin() + static_cast<std::ptrdiff_t>(loopFrames));
    for (std::size_t i = 0; i < fade; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(fade);
        loop[i] =
            take[i] * std::sin(0.5f * kPi * x) + take[loopFrames + i] * std::cos(0.5f * kPi * x);
    }
    return loop;
}

void normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::abs(v));
    if (m > 0)
        for (float& v : s)
            v *= peak / m;
}

// Gentle saturation: adds grit and keeps peaks round.
void saturate(Samples& s, float drive) {
    const float norm = std::tanh(drive);
    for (float& v : s)
        v = std::tanh(drive * v) / norm;
}

eng::AudioClipPtr clip(const char* name, const Synth& sy, Samples s) {
    return eng::makeMonoClip(name, sy.rate, std::move(s));
}

// ---- the sounds -----------------------------------------------------------------------------

// A turbine at cruise: low rumble, a hissing mid band and a whine with a faint wobble.
Samples engineTake(const Synth& sy, std::size_t n) {
    Samples rumble = noise(n, 11);
    lowPass(rumble, sy.rate, 180);
    lowPass(rumble, sy.rate, 180);
    Samples hiss = noise(n, 12);
    bandPass(hiss, sy.rate, 1.2f, [](std::size_t) { return 1400.0f; });
    Samples s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = sy.t(i);
        const float wobble = 1 + 0.004f * std::sin(kTwoPi * 0.7f * t);
        const float whine = 0.5f * std::sin(kTwoPi * 2350 * wobble * t) +
                            0.2f * std::sin(kTwoPi * 4700 * wobble * t);
        s[i] = 6 * rumble[i] + 0.5f * hiss[i] + 0.12f * whine;
    }
    // Tame the top end before the take is looped (filtering after would mark the seam).
    lowPass(s, sy.rate, 7000);
    return s;
}

Samples jetEngine(const Synth& sy) {
    const std::size_t loop = sy.frames(2.0f), fade = sy.frames(0.25f);
    Samples s = makeLoop(engineTake(sy, loop + fade), loop);
    normalise(s, 0.7f);
    return s;
}

// Afterburner: broadband roar with a deep body and random crackles.
Samples afterburner(const Synth& sy) {
    const std::size_t loop = sy.frames(2.0f), fade = sy.frames(0.25f), n = loop + fade;
    Samples roar = noise(n, 21);
    lowPass(roar, sy.rate, 900);
    Samples body = noise(n, 22);
    lowPass(body, sy.rate, 90);
    lowPass(body, sy.rate, 90);
    Samples crackle(n);
    eng::Random rng(23);
    for (std::size_t i = 0; i < n; ++i)
        if (rng.value() < 0.0015f) crackle[i] = rng.value() * 2 - 1;
    lowPass(crackle, sy.rate, 2500);
    Samples take(n);
    for (std::size_t i = 0; i < n; ++i)
        take[i] = roar[i] + 12 * body[i] + 3 * crackle[i];
    saturate(take, 1.5f);
    Samples s = makeLoop(take, loop);
    normalise(s, 0.8f);
    return s;
}

// One round: a sharp noise crack over a quick low thump.
Samples gunShot(const Synth& sy, std::uint64_t seed = 31) {
    const std::size_t n = sy.frames(0.16f);
    Samples crack = noise(n, seed);
    highPass(crack, sy.rate, 700);
    Samples s(n);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = sy.t(i);
        phase += kTwoPi * (140 - 260 * t) / static_cast<float>(sy.rate);
        s[i] = crack[i] * envelope(t, 0.0008f, 0.018f) +
               0.9f * std::sin(phase) * envelope(t, 0.002f, 0.04f);
    }
    saturate(s, 2);
    fadeEnds(s, sy.rate, 0.0005f, 0.02f);
    normalise(s, 0.85f);
    return s;
}

// Eight rounds at the cannon's rate, each a little different.
Samples gunBurst(const Synth& sy) {
    const float interval = 0.07f;
    Samples s(sy.frames(8 * interval + 0.2f));
    for (int k = 0; k < 8; ++k)
        mixInto(s, gunShot(sy, 40 + static_cast<std::uint64_t>(k)), k % 2 ? 0.85f : 1.0f,
                sy.frames(interval * static_cast<float>(k)));
    fadeEnds(s, sy.rate, 0.0005f, 0.03f);
    normalise(s, 0.85f);
    return s;
}

// Motor ignition: a thump, then rocket noise whose band sweeps up and fades into the distance.
Samples missileLaunch(const Synth& sy) {
    const float length = 1.8f;
    const std::size_t n = sy.frames(length);
    Samples whoosh = noise(n, 51);
    bandPass(whoosh, sy.rate, 1.6f, [&](std::size_t i) {
        const float t = sy.t(i);
        return 350 + 2600 * t / length + 400 * std::sin(kPi * t / length);
    });
    Samples rumble = noise(n, 52);
    lowPass(rumble, sy.rate, 120);
    Samples s(n);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = sy.t(i);
        phase += kTwoPi * (90 - 40 * std::min(t, 0.3f)) / static_cast<float>(sy.rate);
        const float swell = envelope(t, 0.12f, 0.55f);
        s[i] = whoosh[i] * swell + 8 * rumble[i] * envelope(t, 0.02f, 0.4f) +
               0.8f * std::sin(phase) * envelope(t, 0.003f, 0.08f);
    }
    fadeEnds(s, sy.rate, 0.002f, 0.1f);
    normalise(s, 0.85f);
    return s;
}

// The crack of the blast, a boom sliding from 80 to 30 Hz, and a long rumbling tail.
Samples explosion(const Synth& sy) {
    const std::size_t n = sy.frames(3.0f);
    Samples crack = noise(n, 61);
    lowPass(crack, sy.rate, 3500);
    Samples rumble = noise(n, 62);
    lowPass(rumble, sy.rate, 220);
    lowPass(rumble, sy.rate, 220);
    Samples s(n);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = sy.t(i);
        phase += kTwoPi * (30 + 50 * std::exp(-t / 0.25f)) / static_cast<float>(sy.rate);
        s[i] = crack[i] * envelope(t, 0.001f, 0.07f) +
               1.1f * std::sin(phase) * envelope(t, 0.004f, 0.45f) +
               7 * rumble[i] * envelope(t, 0.03f, 0.8f);
    }
    saturate(s, 2.5f);
    fadeEnds(s, sy.rate, 0.001f, 0.3f);
    normalise(s, 0.9f);
    return s;
}

// A crisp button tick: a short high partial over a soft body.
Samples uiClick(const Synth& sy) {
    Samples s(sy.frames(0.045f));
    Samples tick = noise(s.size(), 71);
    highPass(tick, sy.rate, 3000);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = sy.t(i);
        s[i] = (0.6f * std::sin(kTwoPi * 1900 * t) + 0.3f * std::sin(kTwoPi * 950 * t)) *
                   envelope(t, 0.0008f, 0.008f) +
               0.4f * tick[i] * envelope(t, 0.0003f, 0.002f);
    }
    fadeEnds(s, sy.rate, 0.0003f, 0.01f);
    normalise(s, 0.6f);
    return s;
}

// Two low, slightly detuned buzzes: the unmistakable "no".
Samples refusal(const Synth& sy) {
    const float each = 0.16f, gap = 0.06f;
    Samples s(sy.frames(2 * each + gap));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = sy.t(i);
        const float local = t < each ? t : t - each - gap;
        if (local < 0 || local > each) continue;
        float saw = 0;
        for (int h = 1; h <= 12; ++h)
            saw += (std::sin(kTwoPi * 110.0f * static_cast<float>(h) * t) +
                    std::sin(kTwoPi * 116.0f * static_cast<float>(h) * t)) /
                   static_cast<float>(h);
        const float gate = std::min({1.0f, local / 0.008f, (each - local) / 0.015f});
        s[i] = saw * gate;
    }
    lowPass(s, sy.rate, 1800);
    fadeEnds(s, sy.rate);
    normalise(s, 0.6f);
    return s;
}

// Rubber on concrete: a wavering squeal over gritty band noise.
Samples tyreScreech(const Synth& sy) {
    const float length = 0.9f;
    const std::size_t n = sy.frames(length);
    Samples grit = noise(n, 81);
    bandPass(grit, sy.rate, 3, [](std::size_t) { return 2600.0f; });
    Samples s(n);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = sy.t(i);
        const float f = 1650 + 120 * std::sin(kTwoPi * 9 * t) - 250 * t / length;
        phase += kTwoPi * f / static_cast<float>(sy.rate);
        const float env = std::min(1.0f, t / 0.03f) * std::exp(-t / 0.45f);
        s[i] = (0.5f * std::sin(phase) + 0.2f * std::sin(2 * phase) + 1.5f * grit[i]) * env;
    }
    fadeEnds(s, sy.rate, 0.002f, 0.08f);
    normalise(s, 0.7f);
    return s;
}

// An electric motor hum rising a little as it runs, cut off by the lock clunk.
Samples motorWithClunk(const Synth& sy, float run, float hz, std::uint64_t seed) {
    Samples s(sy.frames(run + 0.35f));
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = sy.t(i);
        if (t < run) {
            phase += kTwoPi * hz * (1 + 0.15f * t / run) / static_cast<float>(sy.rate);
            float hum = 0;
            for (int h = 1; h <= 6; ++h)
                hum += std::sin(static_cast<float>(h) * phase) / static_cast<float>(h * h);
            const float gate = std::min({1.0f, t / 0.05f, (run - t) / 0.03f});
            s[i] = 0.35f * hum * gate;
        }
    }
    lowPass(s, sy.rate, 1200);
    // The clunk: a low knock with a short metallic rattle.
    Samples rattle = noise(sy.frames(0.35f), seed);
    bandPass(rattle, sy.rate, 6, [](std::size_t) { return 900.0f; });
    Samples clunk(rattle.size());
    for (std::size_t i = 0; i < clunk.size(); ++i) {
        const float t = sy.t(i);
        clunk[i] = std::sin(kTwoPi * 70 * t) * envelope(t, 0.002f, 0.05f) +
                   0.6f * rattle[i] * envelope(t, 0.001f, 0.03f);
    }
    mixInto(s, clunk, 1, sy.frames(run - 0.01f));
    fadeEnds(s, sy.rate, 0.002f, 0.05f);
    normalise(s, 0.75f);
    return s;
}

// Canopy: a hydraulic hiss under the motor, ending as the seal locks.
Samples canopy(const Synth& sy) {
    Samples s = motorWithClunk(sy, 1.4f, 85, 91);
    Samples hiss = noise(s.size(), 92);
    highPass(hiss, sy.rate, 2500);
    lowPass(hiss, sy.rate, 7000);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = sy.t(i);
        s[i] += 0.12f * hiss[i] * std::min({1.0f, t / 0.1f, std::max(0.0f, (1.45f - t) / 0.2f)});
    }
    fadeEnds(s, sy.rate, 0.002f, 0.05f);
    normalise(s, 0.75f);
    return s;
}

// A type-writer key: a tiny bright tick.
Samples typingTick(const Synth& sy) {
    Samples s = noise(sy.frames(0.025f), 101);
    bandPass(s, sy.rate, 2.5f, [](std::size_t) { return 3200.0f; });
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= envelope(sy.t(i), 0.0005f, 0.004f);
    fadeEnds(s, sy.rate, 0.0003f, 0.008f);
    normalise(s, 0.5f);
    return s;
}

// Missile lock: four 1.2 kHz beeps a second. Every beep rises and falls inside its slot, so
// the loop joins in silence.
Samples lockOnTone(const Synth& sy) {
    const float slot = 0.25f, beep = 0.12f, ramp = 0.004f;
    Samples s(sy.frames(4 * slot));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = sy.t(i);
        const float local = std::fmod(t, slot);
        if (local >= beep) continue;
        const float gate = std::min({1.0f, local / ramp, (beep - local) / ramp});
        s[i] = (std::sin(kTwoPi * 1200 * t) + 0.15f * std::sin(kTwoPi * 2400 * t)) * gate;
    }
    normalise(s, 0.5f);
    return s;
}

} // namespace

std::vector<SoundKit::Entry> SoundKit::all() const {
    return {{jetEngine, true},      {afterburner, true},  {gunShot, false}, {gunBurst, false},
            {missileLaunch, false}, {explosion, false},   {uiClick, false}, {refusal, false},
            {tyreScreech, false},   {landingGear, false}, {canopy, false},  {typingTick, false},
            {lockOnTone, true}};
}

SoundKit makeSoundKit(int sampleRate) {
    const Synth sy{sampleRate};
    SoundKit kit;
    kit.jetEngine = clip("jetEngine", sy, jetEngine(sy));
    kit.afterburner = clip("afterburner", sy, afterburner(sy));
    kit.gunShot = clip("gunShot", sy, gunShot(sy));
    kit.gunBurst = clip("gunBurst", sy, gunBurst(sy));
    kit.missileLaunch = clip("missileLaunch", sy, missileLaunch(sy));
    kit.explosion = clip("explosion", sy, explosion(sy));
    kit.uiClick = clip("uiClick", sy, uiClick(sy));
    kit.refusal = clip("refusal", sy, refusal(sy));
    kit.tyreScreech = clip("tyreScreech", sy, tyreScreech(sy));
    kit.landingGear = clip("landingGear", sy, motorWithClunk(sy, 1.1f, 120, 111));
    kit.canopy = clip("canopy", sy, canopy(sy));
    kit.typingTick = clip("typingTick", sy, typingTick(sy));
    kit.lockOnTone = clip("lockOnTone", sy, lockOnTone(sy));
    return kit;
}

const SoundKit& soundKit() {
    static const SoundKit kit = makeSoundKit();
    return kit;
}

} // namespace content
