// A phone short of memory: the game's systems drop what they can make again, and it all comes
// back, the same, when it is next used.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/Systems.h"
#include "content/sounds/RadioVoices.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Font.h"

namespace {

void warnLowMemory(eng::World& world) {
    SDL_Event e{};
    e.type = SDL_APP_LOWMEMORY;
    eng::Device::of(world)->onSdlEvent(world, e);
}

TEST(LowMemory, GlyphAtlasesAndRadioCallsAreDroppedAndComeBackWhenUsed) {
    eng::Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
    eng::World world;
    app::installEngineSystems(world, nullptr);
    eng::Font* font = eng::Font::get(eng::FontStyle::Bold);
    ASSERT_NE(font, nullptr);
    const eng::Glyph before = font->atlas(30).glyphs.at('A');
    std::weak_ptr<eng::Texture> atlasTexture = font->atlas(30).texture;
    std::weak_ptr<eng::Texture> titleTexture = font->atlas(120, "ZERATHON").texture;
    std::weak_ptr<eng::AudioClip> call = content::radioClip("NiceShot");
    ASSERT_FALSE(call.expired());
    const int callFrames = call.lock()->frames();
    // A source still playing a call keeps it through the warning.
    eng::AudioClipPtr playing = content::radioClip("MissionFail");

    warnLowMemory(world);
    EXPECT_TRUE(atlasTexture.expired());
    EXPECT_TRUE(titleTexture.expired());
    EXPECT_TRUE(call.expired());
    ASSERT_NE(playing, nullptr);
    EXPECT_GT(playing->frames(), 0);

    const eng::FontAtlas& again = font->atlas(30);
    ASSERT_NE(again.texture, nullptr);
    const eng::Glyph& a = again.glyphs.at('A');
    EXPECT_EQ(a.box, before.box);
    EXPECT_EQ(a.uv, before.uv);
    EXPECT_EQ(a.advance, before.advance);
    EXPECT_TRUE(font->atlas(120, "ZERATHON").glyphs.contains('Z'));
    eng::AudioClipPtr reloaded = content::radioClip("NiceShot");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->frames(), callFrames);
    EXPECT_NE(content::radioClip("MissionFail"), nullptr);
}

} // namespace
