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

// A title size holds only the glyphs drawn at it: more come as texts ask for them, in the same
// atlas object, on a new texture, each glyph shaped as in a complete bake of that size.
TEST(Font, LargeSizesBakeOnlyTheGlyphsTextsAskFor) {
    std::string why;
    auto font = load(fontFile("Tiny.ttf"), why);
    auto complete = load(fontFile("Tiny.ttf"), why);
    ASSERT_NE(font, nullptr) << why;
    const FontAtlas& title = font->atlas(100, "AB");
    EXPECT_FALSE(title.complete);
    EXPECT_EQ(title.glyphs.size(), 4u); // A, B, the space and '?'
    EXPECT_FALSE(title.glyphs.contains('C'));
    const TexturePtr first = title.texture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->format, TextureFormat::Coverage);
    EXPECT_EQ(first->rgba.size(), static_cast<std::size_t>(first->width * first->height));
    EXPECT_LE(first->width * first->height, 512 * 512);

    EXPECT_EQ(&font->atlas(100, "BA BA"), &title);
    EXPECT_EQ(title.texture, first) << "nothing new: not baked again";
    // A code point never baked lays out as '?' and bakes nothing.
    font->atlas(100, "\xe4\xb8\x80");
    EXPECT_EQ(title.glyph(0x4E00), &title.glyphs.at('?'));
    EXPECT_EQ(title.texture, first);

    EXPECT_EQ(&font->atlas(100, "CAT"), &title);
    EXPECT_NE(title.texture, first);
    EXPECT_FALSE(first->rgba.empty()) << "what was drawn from the old texture still reads it";
    const FontAtlas& full = complete->atlas(100);
    // Texels the glyph covers in its atlas.
    auto texels = [](const FontAtlas& a, const Glyph& g) {
        return Vec2((g.uv.z - g.uv.x) * static_cast<float>(a.texture->width),
                    (g.uv.w - g.uv.y) * static_cast<float>(a.texture->height));
    };
    for (std::uint32_t cp : {'A', 'B', 'C', 'T', ' ', '?'}) {
        ASSERT_TRUE(title.glyphs.contains(cp)) << cp;
        const Glyph &g = title.glyphs.at(cp), &f = full.glyphs.at(cp);
        EXPECT_EQ(g.box, f.box) << cp;
        EXPECT_EQ(g.advance, f.advance) << cp;
        EXPECT_LT(glm::length(texels(title, g) - texels(full, f)), 1e-3f) << cp;
    }
    // Asked for everything, the same atlas is completed; small sizes are always complete.
    EXPECT_EQ(&font->atlas(100), &title);
    EXPECT_TRUE(title.complete);
    EXPECT_EQ(title.glyphs.size(), full.glyphs.size());
    EXPECT_TRUE(font->atlas(20, "A").complete);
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
