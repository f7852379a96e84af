#include "engine/ui/Font.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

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

std::string g_directory;

const char* fileName(FontStyle style) {
    return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::vector<std::filesystem::path> candidateDirs() {
    namespace fs = std::filesystem;
    std::vector<fs::path> dirs;
    if (!g_directory.empty()) dirs.emplace_back(g_directory);
    dirs.emplace_back("content/fonts");
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        for (fs::path d = exe.parent_path(); !d.empty() && dirs.size() < 8; d = d.parent_path()) {
            dirs.push_back(d / "content/fonts");
            if (d == d.root_path()) break;
        }
    return dirs;
}

std::vector<unsigned char> readFontFile(FontStyle style) {
    for (const auto& dir : candidateDirs()) {
        std::ifstream in(dir / fileName(style), std::ios::binary);
        if (in)
            return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return {};
}

// Code points baked besides printable ASCII and Latin-1: typographic quotes, dashes, bullet,
// ellipsis, euro.
constexpr std::array<int, 9> kExtras = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                        0x201D, 0x2022, 0x2026, 0x20AC};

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
    static std::map<FontStyle, bool> warned;
    auto& slot = fonts[style];
    if (!slot) {
        auto data = readFontFile(style);
        stbtt_fontinfo info;
        if (data.empty() || !stbtt_InitFont(&info, data.data(), 0)) {
            if (!warned[style]) log::warning(std::string("font not found: ") + fileName(style));
            warned[style] = true;
            return nullptr;
        }
        slot.reset(new Font(std::move(data)));
    }
    return slot.get();
}

const FontAtlas& Font::atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto& slot = atlases_[pixelSize];
    if (!slot) slot = bake(pixelSize);
    return *slot;
}

std::unique_ptr<FontAtlas> Font::bake(int pixelSize) const {
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = pixelSize;
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), 0);
    const float size = static_cast<float>(pixelSize);
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, size);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas->ascent = static_cast<float>(ascent) * scale;
    atlas->descent = static_cast<float>(-descent) * scale;
    atlas->lineGap = static_cast<float>(gap) * scale;

    std::vector<int> extras(kExtras.begin(), kExtras.end());
    stbtt_pack_range ranges[3] = {};
    std::vector<stbtt_packedchar> ascii(95), latin(96), extra(extras.size());
    ranges[0] = {STBTT_POINT_SIZE(size), 32, nullptr, 95, ascii.data(), 0, 0};
    ranges[1] = {STBTT_POINT_SIZE(size), 160, nullptr, 96, latin.data(), 0, 0};
    ranges[2] = {STBTT_POINT_SIZE(size), 0, extras.data(), static_cast<int>(extras.size()),
                 extra.data(), 0, 0};

    // Start small and grow until everything fits.
    int w = 256, h = 256;
    std::vector<unsigned char> alpha;
    for (;;) {
        alpha.assign(static_cast<std::size_t>(w * h), 0);
        stbtt_pack_context pc;
        stbtt_PackBegin(&pc, alpha.data(), w, h, 0, 1, nullptr);
        const bool ok = stbtt_PackFontRanges(&pc, data_.data(), 0, ranges, 3) != 0;
        stbtt_PackEnd(&pc);
        if (ok || w >= 4096) break;
        (w <= h ? w : h) *= 2;
    }

    auto tex = std::make_shared<Texture>();
    tex->name = "font" + std::to_string(pixelSize);
    tex->width = w;
    tex->height = h;
    tex->rgba.resize(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        tex->rgba[i * 4 + 0] = tex->rgba[i * 4 + 1] = tex->rgba[i * 4 + 2] = 255;
        tex->rgba[i * 4 + 3] = alpha[i];
    }
    atlas->texture = tex;

    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto add = [&](std::uint32_t cp, const stbtt_packedchar& c) {
        atlas->glyphs[cp] = Glyph{
            {c.xoff, c.yoff, c.xoff2, c.yoff2},
            {c.x0 / fw, c.y0 / fh, c.x1 / fw, c.y1 / fh},
            c.xadvance,
        };
    };
    for (std::uint32_t i = 0; i < 95; ++i) add(32 + i, ascii[i]);
    for (std::uint32_t i = 0; i < 96; ++i) add(160 + i, latin[i]);
    for (std::size_t i = 0; i < extras.size(); ++i)
        add(static_cast<std::uint32_t>(extras[i]), extra[i]);
    return atlas;
}

} // namespace eng
