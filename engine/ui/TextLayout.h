#pragma once
// Places the glyphs of a text in a box: line breaks, word wrap, tab stops and the nine
// alignments. Works in the atlas's pixels with the box's top-left as origin and y down; the
// Text widget and the immediate-mode GUI map the result to where they draw.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Font.h"

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextLayoutOptions {
    Vec2 box{0, 0}; // width, height in pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true; // break lines at spaces to fit the box width
    float lineSpacing = 1.0f;
    // Tab stops every this many space widths from the line's start.
    int tabSpaces = 4;
    // False: a tab is a gap of tabSpaces space widths wherever it falls, so a read-out such as
    // "512<tab>KN" keeps the same gap between number and unit at any number of digits.
    bool tabStops = true;
};

struct PlacedGlyph {
    std::uint32_t codepoint;
    Vec4 rect; // (x, y, w, h), pixels from the box's top-left, y down
    Vec4 uv;
    int line;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    Vec2 size{0, 0}; // extent of the laid-out lines
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);

TextLayout layoutText(std::string_view text, const FontAtlas& atlas,
                      const TextLayoutOptions& options);

} // namespace eng
