/*
 * Builds the radio and the hit picture on a bare canvas, with no level around them, and drives
 * them by hand. The radio test makes a call, steps one frame and reads the subtitle; the picture
 * test switches the image on and waits for it to go out.
 */
#include "content/prefabs/Radio.h"

#include <gtest/gtest.h>

#include "content/sounds/RadioVoices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/HitTexof.h"
#include "game/mission/CommandSounds.h"

namespace {

TEST(RadioPrefab, IsTheTaggedRadioWithEveryCallAndSubtitlesWhatItSays) {
    eng::World world;
    content::Radio radio;
    {
        eng::BuildScope scope(world);
        eng::Canvas& hud = eng::createCanvas(world, "HUD");
        radio = content::buildRadio(world, hud.transform());
    }
    ASSERT_EQ(game::CommandSounds::find(world), radio.commands);
    const auto& c = *radio.commands;
    for (const auto& clip : {c.TargtDestroyed, c.MissionAccomplished, c.MissionFail,
                             c.TargetEscaped, c.tensecRemaining, c.oneMinLeft, c.ThirtySecleft,
                             c.NiceShot, c.OnetrgtRemaining, c.ClearupMind}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.3f);
    }

    world.frame(1.0 / 60);
    EXPECT_EQ(radio.subtitle->text, "");
    radio.commands->NicShot();
    world.frame(1.0 / 60);
    EXPECT_EQ(radio.subtitle->text, content::radioLine("NiceShot"));
    EXPECT_FALSE(radio.subtitle->text.empty());
    // Stopping the source clears the subtitle one frame later, so the text follows what is playing
    // and keeps no time of its own.
    radio.root->getComponent<eng::AudioSource>()->stop();
    world.frame(1.0 / 60);
    EXPECT_EQ(radio.subtitle->text, "");
}

TEST(RadioPrefab, TheHitPictureIsHiddenAndHidesItselfASecondAfterShowing) {
    eng::World world;
    eng::Image* image = nullptr;
    {
        eng::BuildScope scope(world);
        eng::Canvas& hud = eng::createCanvas(world, "HUD");
        image = &content::buildHitTex(world, hud.transform());
    }
    EXPECT_EQ(world.findWithTag("HitTex"), &image->gameObject());
    EXPECT_FALSE(image->enabled());
    image->setEnabled(true);
    // 110 steps of 0.01 s make 1.1 s, a tenth past the second, which leaves room for rounding in
    // the summed steps.
    world.run(110, 0.01);
    EXPECT_FALSE(image->enabled());
}

} // namespace
