// Audio: what mixing costs the machine. 32 sources play at once (looping, at several pitches
// and at a clip rate other than the device's, so every voice resamples); one iteration mixes
// one second of sound in device-sized blocks.

#include <vector>

#include "BenchTargets.h"
#include "content/sounds/SoundKit.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;
constexpr int kVoices = 32;

void BM_Mixer32VoicesOneSecond(benchmark::State& state) {
    const content::SoundKit kit = content::makeSoundKit(44100);
    const std::vector<eng::AudioClipPtr> clips{kit.jetEngine, kit.afterburner, kit.lockOnTone};
    eng::Mixer mixer(kRate);
    eng::VoiceId first = 0;
    for (int i = 0; i < kVoices; ++i) {
        const eng::VoiceId id =
            mixer.play({.clip = clips[static_cast<std::size_t>(i) % clips.size()],
                        .volume = 0.5f,
                        .pan = static_cast<float>(i % 5) * 0.5f - 1,
                        .pitch = 0.7f + 0.02f * static_cast<float>(i),
                        .loop = true});
        if (!first) first = id;
    }
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) {
            // A game changes volumes every frame; so does the benchmark, once per block.
            mixer.setGain(first, 0.4f, 0);
            mixer.mix(out.data(), kBlock);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Mixer32VoicesOneSecond)->Unit(benchmark::kMillisecond);

// Mixing time per second of sound, as a percentage of one core.
ZR_BENCH_TARGETS([](const zrbench::Results& r) {
    std::vector<zrbench::Target> t;
    if (auto it = r.find("BM_Mixer32VoicesOneSecond"); it != r.end())
        t.push_back({"audio.mixer_core_pct", it->second / 1e9 * 100, 2});
    return t;
});

} // namespace

ZR_BENCH_MAIN()
