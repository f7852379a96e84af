#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace eng;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() {
        Font::setDirectory(ZR_SOURCE_DIR "/content/fonts");
        Font* font = Font::get(FontStyle::Normal);
        if (!font) throw std::runtime_error("font missing");
        atlas = &font->atlas(20);
    }
    TextLayout lay(const char* text, Vec2 box = {1000, 200}, TextAnchor a = TextAnchor::UpperLeft) {
        TextLayoutOptions o;
        o.box = box;
        o.alignment = a;
        return layoutText(text, *atlas, o);
    }
    // The pen position a glyph was placed at.
    float pen(const PlacedGlyph& g) const { return g.rect.x - atlas->glyph(g.codepoint)->box.x; }
    float advance(const char* s) const {
        float w = 0;
        for (const char* c = s; *c; ++c) w += atlas->glyph(static_cast<unsigned char>(*c))->advance;
        return w;
    }
    const FontAtlas* atlas = nullptr;
};

// The read-outs put a tab between value and unit: the unit starts at the first stop (every
// four space widths) past the value, however long the value is.
TEST_F(TextLayoutTest, TabsJumpToTheNextStopFromTheLineStart) {
    const float tab = 4 * atlas->glyph(' ')->advance;
    for (const char* value : {"", "5", "512", "123456789"}) {
        const TextLayout l = lay((std::string(value) + "\tKN").c_str());
        const PlacedGlyph& k = l.glyphs.at(l.glyphs.size() - 2);
        ASSERT_EQ(k.codepoint, 'K') << value;
        const float stop = (std::floor(advance(value) / tab) + 1) * tab;
        EXPECT_NEAR(pen(k), stop, 0.5f) << value;
    }
}

// Without stops a tab is one fixed gap: the HUD's read-outs keep the same space between the
// number and its unit at one digit and at four.
TEST_F(TextLayoutTest, ATabWithoutStopsIsAFixedGap) {
    const float space = atlas->glyph(' ')->advance;
    for (const char* value : {"0", "512", "1301", "123456789"}) {
        TextLayoutOptions o;
        o.box = {1000, 200};
        o.tabStops = false;
        o.tabSpaces = 1;
        const TextLayout l = layoutText(std::string(value) + "\tKN", *atlas, o);
        const PlacedGlyph& k = l.glyphs.at(l.glyphs.size() - 2);
        ASSERT_EQ(k.codepoint, 'K') << value;
        EXPECT_NEAR(pen(k), advance(value) + space, 0.5f) << value;
    }
}

TEST_F(TextLayoutTest, LineBreaksStartNewLinesAndKeepLeadingSpaces) {
    // As the jet store's descriptions are written: a break, an empty line, a leading space.
    const TextLayout l = lay("a \n\n b");
    ASSERT_EQ(l.lineCount, 3);
    ASSERT_EQ(l.glyphs.size(), 2u);
    const PlacedGlyph &a = l.glyphs[0], &b = l.glyphs[1];
    EXPECT_EQ(b.line, 2);
    EXPECT_NEAR(pen(a), 0, 0.5f);
    EXPECT_NEAR(pen(b), atlas->glyph(' ')->advance, 0.5f);
    const float baselineA = a.rect.y - atlas->glyph('a')->box.y;
    const float baselineB = b.rect.y - atlas->glyph('b')->box.y;
    EXPECT_NEAR(baselineB - baselineA, 2 * atlas->lineHeight(), 1.0f);
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesAndDropsThem) {
    const float word = advance("ab");
    const TextLayout l = lay("ab ab", {word + 4, 200});
    ASSERT_EQ(l.lineCount, 2);
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_EQ(l.glyphs[2].line, 1);
    EXPECT_EQ(l.glyphs[2].rect.x, l.glyphs[0].rect.x);
    TextLayoutOptions noWrap;
    noWrap.box = {word + 4, 200};
    noWrap.wrap = false;
    EXPECT_EQ(layoutText("ab ab", *atlas, noWrap).lineCount, 1);
}

TEST_F(TextLayoutTest, NineAnchorsPlaceTheBlockInTheBox) {
    const Vec2 box{200, 100};
    const PlacedGlyph ref = lay("A", box).glyphs.at(0);
    const float width = atlas->glyph('A')->advance;
    const float height = atlas->ascent + atlas->descent;
    for (int i = 0; i < 9; ++i) {
        const auto anchor = static_cast<TextAnchor>(i);
        const PlacedGlyph g = lay("A", box, anchor).glyphs.at(0);
        const Vec2 f{static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
        EXPECT_NEAR(g.rect.x - ref.rect.x, f.x * (box.x - width), 1.0f) << i;
        EXPECT_NEAR(g.rect.y - ref.rect.y, f.y * (box.y - height), 1.0f) << i;
    }
}

TEST(Utf8, DecodesMultiByteAndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x80\xA6"), (std::vector<std::uint32_t>{'a', 0xE9, 0x2026}));
    EXPECT_EQ(decodeUtf8("\xC3"), (std::vector<std::uint32_t>{0xFFFD}));
    EXPECT_EQ(decodeUtf8("\xFFx"), (std::vector<std::uint32_t>{0xFFFD, 'x'}));
}

class SmallScreenText : public uitest::UiWorld {
protected:
    SmallScreenText() : UiWorld(1280, 720) {}
};

// Glyphs are baked at the size they reach the screen, and drawn one atlas pixel per window
// pixel: 30 canvas units at a two-thirds scale come from the 20-pixel atlas.
TEST_F(SmallScreenText, TextIsBakedAtItsOnScreenSize) {
    GameObject& obj = place("speed", {0, 0, 600, 100});
    Text& text = obj.addComponent<Text>();
    text.text = "512\tKN";
    text.fontSize = 30;
    text.color = {0, 1, 0, 1};
    frame();
    const FontAtlas& baked = Font::get(FontStyle::Normal)->atlas(20);
    const auto& batches = ui->drawList().batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, baked.texture);
    const auto& v = ui->drawList().vertices();
    ASSERT_EQ(v.size(), 5u * 4); // five visible glyphs
    const Glyph* five = baked.glyph('5');
    EXPECT_NEAR(v[2].position.y - v[0].position.y, five->box.w - five->box.y, 1e-3f);
    EXPECT_EQ(v[0].color, text.color);
}

} // namespace
