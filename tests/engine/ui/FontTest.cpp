#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

using namespace eng;

namespace {

std::vector<unsigned char> fontFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(ZR_SOURCE_DIR) / "tests/engine/ui/fonts" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<Font> load(std::vector<unsigned char> bytes, std::string& why) {
    return Font::fromBytes(std::move(bytes), "test font", why);
}

// The same shape: placed and sized alike (each range holds its own copy of the missing glyph,
// so where it sits in the atlas may differ).
bool sameGlyph(const Glyph& a, const Glyph& b) {
    const Vec2 uvSizeA(a.uv.z - a.uv.x, a.uv.w - a.uv.y), uvSizeB(b.uv.z - b.uv.x, b.uv.w - b.uv.y);
    return a.box == b.box && uvSizeA == uvSizeB && a.advance == b.advance;
}

// A font lacking most of what is baked, whose first missing glyph comes late in the first
// range ('~', the 95th): every missing code point, in every range, is drawn as the same
// missing-glyph box, and the glyphs it has are its own.
TEST(Font, MissingGlyphsInEveryRangeDrawAsTheMissingGlyph) {
    std::string why;
    auto font = load(fontFile("NoTilde.ttf"), why);
    ASSERT_NE(font, nullptr) << why;
    for (int size : {12, 40, Font::MaxPixelSize}) {
        const FontAtlas& atlas = font->atlas(size);
        const Glyph& missing = atlas.glyphs.at('~');
        EXPECT_GT(missing.box.z - missing.box.x, 0) << size;
        EXPECT_GT(missing.advance, 0) << size;
        for (std::uint32_t cp : {0xA0u, 0xE9u, 0xFFu, 0x2013u, 0x2022u, 0x20ACu})
            EXPECT_TRUE(sameGlyph(atlas.glyphs.at(cp), missing)) << size << " U+" << std::hex << cp;
        EXPECT_FALSE(sameGlyph(atlas.glyphs.at('A'), missing)) << size;
    }
}

TEST(Font, ACompleteFontBakesEveryCodePointAsItsOwnGlyph) {
    std::string why;
    auto font = load(fontFile("Tiny.ttf"), why);
    ASSERT_NE(font, nullptr) << why;
    const FontAtlas& atlas = font->atlas(30);
    EXPECT_EQ(atlas.glyphs.size(), 95u + 96u + 9u);
    EXPECT_FALSE(sameGlyph(atlas.glyphs.at(0x20AC), atlas.glyphs.at(0x2022)));
    EXPECT_NE(atlas.texture, nullptr);
}

// At 16 px the thirty-em 'W' is wider than the first 256 px atlas, which holds every other
// glyph: the atlas grows, and every glyph lies inside it.
TEST(Font, AGlyphWiderThanTheAtlasGrowsItRatherThanSpillingOut) {
    std::string why;
    auto font = load(fontFile("Wide.ttf"), why);
    ASSERT_NE(font, nullptr) << why;
    const FontAtlas& atlas = font->atlas(16);
    ASSERT_NE(atlas.texture, nullptr);
    EXPECT_GT(atlas.texture->width, 480);
    for (const auto& [cp, g] : atlas.glyphs) {
        EXPECT_TRUE(g.uv.x >= 0 && g.uv.y >= 0 && g.uv.z <= 1 && g.uv.w <= 1) << "U+" << std::hex << cp;
    }
    EXPECT_NEAR(atlas.glyphs.at('W').box.z - atlas.glyphs.at('W').box.x, 30000 * 16 / 1000.0f, 2);
}

TEST(Font, BytesThatAreNotAUsableFontAreRefusedWithAReason) {
    const std::vector<unsigned char> tiny = fontFile("Tiny.ttf");
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}},
        {"header only", {tiny.begin(), tiny.begin() + 12}},
        {"cut in the table directory", {tiny.begin(), tiny.begin() + 40}},
        {"cut in the tables", {tiny.begin(), tiny.begin() + static_cast<long>(tiny.size() / 2)}},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(load(c.bytes, why), nullptr) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

} // namespace
