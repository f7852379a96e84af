#include "engine/ui/Font.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/ui/FontCheck.h"
#include "engine/ui/TextLayout.h"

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
    // Read at its size in one go: the bytes stay for the whole run (every size is baked from
    // them), and growing a buffer byte by byte would keep up to as much again spare.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<unsigned char> data(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!data.empty() && !in.read(reinterpret_cast<char*>(data.data()), size)) {
        why = "cannot be read";
        return {};
    }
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

// Sizes from this one up are baked with only the glyphs drawn at them (titles): all of
// Latin-1 at 190 px would take a 4096 x 1024 map and a good part of a software-rendered
// first frame.
constexpr int kPartialFromPixelSize = 48;

// Whether a code point is among those baked: printable ASCII, Latin-1 and the extras.
bool baked(std::uint32_t c) {
    return (c >= 32 && c < 127) || (c >= 160 && c < 256) ||
           std::find(kExtras.begin(), kExtras.end(), static_cast<int>(c)) != kExtras.end();
}

// The baked ranges of one size: their packed glyphs, and the code points they stand for.
struct Ranges {
    std::vector<int> codepoints;
    std::vector<stbtt_packedchar> packed;
    std::vector<stbtt_pack_range> ranges;

    // Every baked code point: printable ASCII, Latin-1 and the extras, three ranges.
    explicit Ranges(float size) {
        for (int c = 32; c < 127; ++c) codepoints.push_back(c);
        for (int c = 160; c < 256; ++c) codepoints.push_back(c);
        codepoints.insert(codepoints.end(), kExtras.begin(), kExtras.end());
        split(size, {95, 96, static_cast<int>(kExtras.size())});
    }
    // Only these code points, as one range.
    Ranges(float size, std::vector<int> some) : codepoints(std::move(some)) {
        split(size, {static_cast<int>(codepoints.size())});
    }

private:
    void split(float size, std::initializer_list<int> counts) {
        packed.resize(codepoints.size());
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

TexturePtr coverageTexture(int pixelSize, int w, int h, std::vector<unsigned char> alpha) {
    auto tex = std::make_shared<Texture>();
    tex->name = "font" + std::to_string(pixelSize);
    tex->width = w;
    tex->height = h;
    tex->format = TextureFormat::Coverage;
    tex->rgba = std::move(alpha);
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
    auto probe = font->bake(kProbePixelSize, nullptr, why);
    if (!probe) return nullptr;
    font->atlases_[kProbePixelSize] = std::move(probe);
    return font;
}

const FontAtlas& Font::atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto& slot = atlases_[pixelSize];
    if (!slot || !slot->complete) {
        std::string why;
        std::unique_ptr<FontAtlas> fresh = bake(pixelSize, nullptr, why);
        if (!fresh) fresh = failedAtlas(pixelSize, why);
        keep(slot, std::move(fresh));
    }
    return *slot;
}

const FontAtlas& Font::atlas(int pixelSize, std::string_view text) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    if (pixelSize < kPartialFromPixelSize) return atlas(pixelSize);
    auto& slot = atlases_[pixelSize];
    if (slot && slot->complete) return *slot;
    // What the atlas lacks of the text; the space and '?' (which stands in for code points
    // never baked) always come with it.
    std::vector<int> wanted;
    for (std::uint32_t c : decodeUtf8(text))
        if (baked(c) && (!slot || !slot->glyphs.contains(c))) wanted.push_back(static_cast<int>(c));
    if (slot && wanted.empty()) return *slot;
    if (slot)
        for (const auto& kv : slot->glyphs) wanted.push_back(static_cast<int>(kv.first));
    wanted.push_back(' ');
    wanted.push_back('?');
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::string why;
    std::unique_ptr<FontAtlas> fresh = bake(pixelSize, &wanted, why);
    if (!fresh) fresh = failedAtlas(pixelSize, why);
    keep(slot, std::move(fresh));
    return *slot;
}

// An atlas baked again is updated in place, so the atlas a caller already holds stays the one
// in use; its map is a new texture, and what was drawn this frame from the old one still
// finds its glyphs there.
void Font::keep(std::unique_ptr<FontAtlas>& slot, std::unique_ptr<FontAtlas> fresh) {
    if (slot) *slot = std::move(*fresh);
    else slot = std::move(fresh);
}

std::unique_ptr<FontAtlas> Font::failedAtlas(int pixelSize, const std::string& why) const {
    log::error("cannot bake font " + name_ + " at " + std::to_string(pixelSize) + " px: " + why);
    auto empty = std::make_unique<FontAtlas>();
    empty->pixelSize = pixelSize;
    return empty;
}

void Font::dropAtlases() {
    std::erase_if(atlases_, [](const auto& kv) { return kv.first != kProbePixelSize; });
}

std::unique_ptr<FontAtlas> Font::bake(int pixelSize, const std::vector<int>* only,
                                      std::string& why) const {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), 0);
    const float size = static_cast<float>(pixelSize);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, size);
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = pixelSize;
    atlas->complete = only == nullptr;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas->ascent = static_cast<float>(ascent) * scale;
    atlas->descent = static_cast<float>(-descent) * scale;
    atlas->lineGap = static_cast<float>(gap) * scale;

    // Start small and grow until everything fits.
    Ranges ranges = only ? Ranges(size, *only) : Ranges(size);
    int w = 256, h = 256;
    std::vector<unsigned char> alpha;
    while (!packInto(data_.data(), ranges, w, h, alpha)) {
        if (w >= kMaxAtlasSide && h >= kMaxAtlasSide) {
            why = "its glyphs do not fit a " + std::to_string(kMaxAtlasSide) + " px atlas";
            return nullptr;
        }
        (w <= h ? w : h) *= 2;
    }
    atlas->texture = coverageTexture(pixelSize, w, h, std::move(alpha));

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
