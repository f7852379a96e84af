/*
 * Builds the whole sound kit at 44100 Hz and checks the raw samples of every clip for level, clean
 * ends and repeatability. The tests read one shared kit, and each entry pairs a clip with a flag
 * saying whether it loops. That flag decides which rule the clip's two ends must meet.
 */
#include "content/sounds/SoundKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using content::SoundKit;

namespace {

// Built on first use and then shared, so the synthesis is not repeated for every test.
const SoundKit& kit() {
    static const SoundKit k = content::makeSoundKit(44100);
    return k;
}

float rms(const std::vector<float>& s) {
    // Summed in double, because a long clip adds many tiny squares. The clip must not be empty,
    // since the sum is divided by its size.
    double sum = 0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The step between neighbouring samples that 99 % of the sound stays under. A loop's seam is
// heard as a click when it jumps further than the sound itself ordinarily moves.
float ordinaryStep(const std::vector<float>& s) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    // For 1000 samples there are 999 steps and the index is 989. nth_element puts the right value
    // at that place without sorting the rest. At least two samples are needed.
    auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

} // namespace

TEST(SoundKit, EveryClipIsAudibleFiniteAndWithinFullScale) {
    ASSERT_EQ(kit().all().size(), 13u);
    for (const auto& [clip, loops] : kit().all()) {
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->samples();
        SCOPED_TRACE(clip->name());
        EXPECT_GT(clip->length(), 0.015f);
        // Comes before the range checks because a NaN compares false with everything and could
        // slip past max_element and min_element.
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_LE(*std::max_element(s.begin(), s.end()), 1.0f);
        EXPECT_GE(*std::min_element(s.begin(), s.end()), -1.0f);
        EXPECT_GT(rms(s), 0.02f);
    }
}

TEST(SoundKit, LoopsJoinWithoutAClickAndOneShotsStartAndEndInSilence) {
    for (const auto& [clip, loops] : kit().all()) {
        const auto& s = clip->samples();
        SCOPED_TRACE(clip->name());
        if (loops) {
            EXPECT_LE(std::abs(s.back() - s.front()), ordinaryStep(s));
        } else {
            EXPECT_LT(std::abs(s.front()), 1e-3f);
            EXPECT_LT(std::abs(s.back()), 1e-3f);
        }
    }
}

TEST(SoundKit, SameOnEveryRun) {
    const SoundKit again = content::makeSoundKit(44100);
    for (std::size_t i = 0; i < kit().all().size(); ++i)
        EXPECT_EQ(again.all()[i].clip->samples(), kit().all()[i].clip->samples())
            << kit().all()[i].clip->name();
}
