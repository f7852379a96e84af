/*
 * Checks that each radio call name leads to both a subtitle and a spoken mono clip, and that a
 * name outside the set gives an empty subtitle and a null clip.
 */
#include "content/sounds/RadioVoices.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

// The ten calls of the radio, each with its spoken file and its subtitle.
TEST(RadioVoices, EveryCallHasASubtitleAndASpokenClip) {
    const char* calls[] = {
        "TargtDestroyed",   "MissionAccomplished", "MissionFail",   "TargetEscaped",
        "tensecRemaining",  "oneMinLeft",          "ThirtySecleft", "NiceShot",
        "OnetrgtRemaining", "ClearupMind"};
    // Capturing starts before the first clip is loaded, so an error logged by any load in the loop
    // reaches the check at the end.
    eng::LogCapture log;
    for (const char* name : calls) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(content::radioLine(name).empty());
        eng::AudioClipPtr clip = content::radioClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->sampleRate(), 22050);
        EXPECT_GT(clip->length(), 0.5f);
        EXPECT_LT(clip->length(), 5.0f);
        // This compares pointers, so a second request has to return the same clip object and not
        // an equal copy.
        EXPECT_EQ(content::radioClip(name), clip) << "loaded once";
    }
    EXPECT_EQ(content::radioLine("oneMinLeft"), "One minute left.");
    EXPECT_TRUE(log.texts(eng::LogLevel::Error).empty());
}

TEST(RadioVoices, UnknownCallsAreSilentAndHaveNoSubtitle) {
    EXPECT_EQ(content::radioLine("NoSuchCall"), "");
    EXPECT_EQ(content::radioClip("NoSuchCall"), nullptr);
    EXPECT_EQ(content::radioClip("../lines"), nullptr);
}
