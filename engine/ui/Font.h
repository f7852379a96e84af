#pragma once
// The game's fonts (DejaVu Sans, regular and bold) and their glyph atlases. An atlas is baked
// for each pixel size that is actually drawn, so text stays crisp at any canvas scale.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace eng {

enum class FontStyle { Normal, Bold };

struct Glyph {
    Vec4 box;      // (x0, y0, x1, y1) from the pen on the baseline, pixels, y down
    Vec4 uv;       // (u0, v0, u1, v1)
    float advance; // pixels
};

// One baked size: white glyphs, coverage in alpha.
class FontAtlas {
public:
    int pixelSize = 0;
    float ascent = 0;  // above the baseline, pixels (positive)
    float descent = 0; // below the baseline, pixels (positive)
    float lineGap = 0;
    TexturePtr texture;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    // False for a large size baked with only the glyphs asked for so far (see Font::atlas).
    bool complete = true;

    float lineHeight() const { return ascent + descent + lineGap; }
    // The glyph of a code point, or of '?' when the font lacks it.
    const Glyph* glyph(std::uint32_t codepoint) const;
};

class Font {
public:
    // Largest size baked; bigger text is drawn from this atlas, scaled.
    static constexpr int MaxPixelSize = 256;

    // Where the font files are; by default the fonts folder of the installed game's content
    // (see contentDirectory), never a folder below the working directory.
    static void setDirectory(std::string dir);
    // The loaded font, or null (with one error line naming the file and what is wrong) when
    // its file is missing, is not a font this game can draw or cannot be baked.
    static Font* get(FontStyle style);

    // A font from the bytes of a TrueType file, checked and baked once at a small size; null
    // with the reason in `why` when it cannot be used. `name` names it in later error lines.
    static std::unique_ptr<Font> fromBytes(std::vector<unsigned char> data, std::string name,
                                           std::string& why);

    // The atlas for a size in pixels (clamped to 1..MaxPixelSize) with every glyph baked, on
    // first use. A size that cannot be baked gives an empty atlas (no glyphs) and one error line.
    const FontAtlas& atlas(int pixelSize);
    // The atlas for a size with at least the glyphs of `text` (UTF-8). Large sizes hold only
    // the glyphs asked for so far and are baked again, as a new texture, when a text needs
    // more; the atlas object stays the same.
    const FontAtlas& atlas(int pixelSize, std::string_view text);
    // Forgets every atlas but the small one checked at load (memory is short); each comes back
    // when it is next drawn.
    void dropAtlases();

private:
    Font(std::vector<unsigned char> data, std::string name)
        : data_(std::move(data)), name_(std::move(name)) {}
    // Every baked code point, or only those listed.
    std::unique_ptr<FontAtlas> bake(int pixelSize, const std::vector<int>* only,
                                    std::string& why) const;
    std::unique_ptr<FontAtlas> failedAtlas(int pixelSize, const std::string& why) const;
    static void keep(std::unique_ptr<FontAtlas>& slot, std::unique_ptr<FontAtlas> fresh);
    std::vector<unsigned char> data_;
    std::string name_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

} // namespace eng
