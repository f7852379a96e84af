#include "engine/ui/Font.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/ui/FontCheck.h"

// The rasteriser stays private to this file so no other user of it can clash at link time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop
// stbtt_PackBegin sets every field of the packing context; GCC's -O2 cannot see that through
// the inlined calls below.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string g_directory;

const char* fileName(FontStyle style) {
    return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

fs::path fontDirectory() {
    if (!g_directory.empty()) return g_directory;
    const fs::path& content = contentDirectory();
    return content.empty() ? fs::path() : content / "fonts";
}

std::vector<unsigned char> readFile(const fs::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return {};
    }
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (data.empty()) why = "the file is empty";
    return data;
}

// Code points baked besides printable ASCII and Latin-1: typographic quotes, dashes, bullet,
// ellipsis, euro.
constexpr std::array<int, 9> kExtras = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                        0x201D, 0x2022, 0x2026, 0x20AC};
constexpr int kMaxAtlasSide = 4096;
// Checked at load: a font that bakes at this size is one the game can draw.
constexpr int kProbePixelSize = 16;

// The baked ranges of one size: their packed glyphs, and the code points they stand for.
struct Ranges {
    std::vector<int> codepoints;
    std::vector<stbtt_packedchar> packed;
    std::vector<stbtt_pack_range> ranges;

    explicit Ranges(float size) {
        for (int c = 32; c < 127; ++c) codepoints.push_back(c);
        for (int c = 160; c < 256; ++c) codepoints.push_back(c);
        codepoints.insert(codepoints.end(), kExtras.begin(), kExtras.end());
        packed.resize(codepoints.size());
        // Printable ASCII, Latin-1 and the extras: three ranges over the two arrays.
        const int counts[] = {95, 96, static_cast<int>(kExtras.size())};
        std::size_t at = 0;
        for (int n : counts) {
            stbtt_pack_range r{};
            r.font_size = STBTT_POINT_SIZE(size);
            r.array_of_unicode_codepoints = codepoints.data() + at;
            r.num_chars = n;
            r.chardata_for_range = packed.data() + at;
            ranges.push_back(r);
            at += static_cast<std::size_t>(n);
        }
    }
};

// Packs every range into a w x h coverage map; false when a glyph does not fit. Each range is
// packed on its own: the packer stands a missing glyph in for the later missing ones by its
// index within one range, which only holds within the range it came from. The packer also
// places a glyph wider or taller than the whole map (drawing it past the map's end), so such
// a glyph is refused here first.
bool packInto(const unsigned char* data, Ranges& r, int w, int h, std::vector<unsigned char>& alpha) {
    alpha.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data, 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, alpha.data(), w, h, 0, 1, nullptr)) return false;
    // Every range is placed before any glyph is drawn, so a map that turns out too small
    // costs no drawing.
    std::vector<std::vector<stbrp_rect>> rects(r.ranges.size());
    bool ok = true;
    for (std::size_t i = 0; i < r.ranges.size() && ok; ++i) {
        rects[i].resize(static_cast<std::size_t>(r.ranges[i].num_chars));
        const int n = stbtt_PackFontRangesGatherRects(&pc, &info, &r.ranges[i], 1, rects[i].data());
        rects[i].resize(static_cast<std::size_t>(n));
        for (const stbrp_rect& rect : rects[i]) ok = ok && rect.w <= w && rect.h <= h;
        if (!ok) break;
        stbtt_PackFontRangesPackRects(&pc, rects[i].data(), n);
        for (const stbrp_rect& rect : rects[i]) ok = ok && rect.was_packed;
    }
    for (std::size_t i = 0; i < r.ranges.size() && ok; ++i)
        ok = stbtt_PackFontRangesRenderIntoRects(&pc, &info, &r.ranges[i], 1, rects[i].data()) != 0;
    stbtt_PackEnd(&pc);
    return ok;
}

TexturePtr coverageTexture(int pixelSize, int w, int h, const std::vector<unsigned char>& alpha) {
    auto tex = std::make_shared<Texture>();
    tex->name = "font" + std::to_string(pixelSize);
    tex->width = w;
    tex->height = h;
    tex->rgba.resize(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        tex->rgba[i * 4 + 0] = tex->rgba[i * 4 + 1] = tex->rgba[i * 4 + 2] = 255;
        tex->rgba[i * 4 + 3] = alpha[i];
    }
    return tex;
}

} // namespace

const Glyph* FontAtlas::glyph(std::uint32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    if (it == glyphs.end()) it = glyphs.find('?');
    return it == glyphs.end() ? nullptr : &it->second;
}

void Font::setDirectory(std::string dir) { g_directory = std::move(dir); }

Font* Font::get(FontStyle style) {
    // Loaded once per process: a font file is read-only content, not game state.
    static std::map<FontStyle, std::unique_ptr<Font>> fonts;
    static std::map<FontStyle, bool> failed;
    auto& slot = fonts[style];
    if (slot || failed[style]) return slot.get();
    const fs::path dir = fontDirectory();
    const fs::path path = dir / fileName(style);
    std::string why = "no content folder was found beside the game";
    if (!dir.empty()) {
        auto data = readFile(path, why);
        if (!data.empty()) slot = fromBytes(std::move(data), path.string(), why);
    }
    if (slot) {
        log::debug("font " + path.string());
    } else {
        failed[style] = true;
        log::error("cannot load font " + path.string() + ": " + why);
    }
    return slot.get();
}

std::unique_ptr<Font> Font::fromBytes(std::vector<unsigned char> data, std::string name,
                                      std::string& why) {
    const FontTables tables = checkFontTables(data);
    stbtt_fontinfo info;
    if (!tables.error.empty() || !stbtt_InitFont(&info, data.data(), 0)) {
        why = tables.error.empty() ? "not a TrueType font" : tables.error;
        return nullptr;
    }
    std::vector<int> glyphs;
    for (int c : Ranges(1).codepoints) glyphs.push_back(stbtt_FindGlyphIndex(&info, c));
    why = checkFontGlyphs(data, glyphs);
    if (!why.empty()) return nullptr;
    std::unique_ptr<Font> font(new Font(std::move(data), std::move(name)));
    auto probe = font->bake(kProbePixelSize, why);
    if (!probe) return nullptr;
    font->atlases_[kProbePixelSize] = std::move(probe);
    return font;
}

const FontAtlas& Font::atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto& slot = atlases_[pixelSize];
    if (!slot) {
        std::string why;
        slot = bake(pixelSize, why);
        if (!slot) {
            log::error("cannot bake font " + name_ + " at " + std::to_string(pixelSize) +
                       " px: " + why);
            slot = std::make_unique<FontAtlas>();
            slot->pixelSize = pixelSize;
        }
    }
    return *slot;
}

std::unique_ptr<FontAtlas> Font::bake(int pixelSize, std::string& why) const {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), 0);
    const float size = static_cast<float>(pixelSize);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, size);
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = pixelSize;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas->ascent = static_cast<float>(ascent) * scale;
    atlas->descent = static_cast<float>(-descent) * scale;
    atlas->lineGap = static_cast<float>(gap) * scale;

    // Start small and grow until everything fits.
    Ranges ranges(size);
    int w = 256, h = 256;
    std::vector<unsigned char> alpha;
    while (!packInto(data_.data(), ranges, w, h, alpha)) {
        if (w >= kMaxAtlasSide && h >= kMaxAtlasSide) {
            why = "its glyphs do not fit a " + std::to_string(kMaxAtlasSide) + " px atlas";
            return nullptr;
        }
        (w <= h ? w : h) *= 2;
    }
    atlas->texture = coverageTexture(pixelSize, w, h, alpha);

    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (std::size_t i = 0; i < ranges.codepoints.size(); ++i) {
        const stbtt_packedchar& c = ranges.packed[i];
        atlas->glyphs[static_cast<std::uint32_t>(ranges.codepoints[i])] = Glyph{
            {c.xoff, c.yoff, c.xoff2, c.yoff2},
            {c.x0 / fw, c.y0 / fh, c.x1 / fw, c.y1 / fh},
            c.xadvance,
        };
    }
    return atlas;
}

} // namespace eng
