/*
 * Turns UTF-8 text into positioned glyph rectangles. The text is decoded and split at newlines,
 * LineBuilder breaks each part into lines with pen positions, and layoutText then aligns the lines
 * in the box and adds each glyph's own offset. Wrapping and alignment both rely on a line's width
 * leaving out trailing spaces.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<std::uint32_t> decodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A byte that cannot start a sequence, or a sequence cut off by the end of the text, costs
        // one replacement character and one byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length marker from the first byte: C3 A9 gives 3, then 3 * 64 + 0x29
        // = 0xE9.
        std::uint32_t cp = extra == 0 ? b : b & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c >> 6) != 2) ok = false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad continuation byte only the first byte is skipped, so C3 41 still yields the
        // 'A' after the replacement character.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

namespace {

// One character of a word. Spaces and tabs get no entry; they only move the position of what
// follows.
struct Pen {
    std::uint32_t cp;
    float x; // pen position on the line
};

struct Line {
    std::vector<Pen> chars;
    float width = 0; // up to the end of the last non-space character
};

bool isSpace(std::uint32_t c) { return c == ' ' || c == '\t'; }

class LineBuilder {
public:
    // Atlas and options are held by reference, so both must outlive the builder. A font without a
    // space glyph counts it as 1 pixel wide.
    LineBuilder(const FontAtlas& atlas, const TextLayoutOptions& o) : atlas_(atlas), o_(o) {
        const Glyph* space = atlas.glyph(' ');
        tabWidth_ = (space ? space->advance : 1.0f) * static_cast<float>(std::max(1, o.tabSpaces));
    }

    // One hard line (no '\n'): words go on while they fit; a word that does not fit starts a
    // new line, and the spaces at which it broke are dropped.
    void addParagraph(const std::vector<std::uint32_t>& cps) {
        // Added even for an empty paragraph, so blank lines take up height.
        lines_.emplace_back();
        float x = 0;
        std::size_t i = 0;
        while (i < cps.size()) {
            if (isSpace(cps[i])) {
                x = advance(cps[i], x);
                ++i;
                continue;
            }
            std::size_t end = i;
            float wx = x;
            while (end < cps.size() && !isSpace(cps[end])) wx = advance(cps[end++], wx);
            // A word wider than the box stays on a fresh line and runs over its edge; without this
            // test it would open new lines forever.
            const bool lineHasWords = lines_.back().width > 0;
            if (o_.wrap && lineHasWords && wx > o_.box.x) {
                lines_.emplace_back();
                x = 0;
                continue; // lay the same word out again on the fresh line
            }
            for (std::size_t k = i; k < end; ++k) {
                lines_.back().chars.push_back({cps[k], x});
                x = advance(cps[k], x);
            }
            lines_.back().width = x;
            i = end;
        }
    }

    std::vector<Line>& lines() { return lines_; }

private:
    float advance(std::uint32_t cp, float x) const {
        // A tab goes to the next stop, even from exactly on one: with stops every 32 pixels, both
        // 32 and 40 lead to 64. The small term makes 31.9999 count as 32, so float error does not
        // yield a tab of almost no width.
        if (cp == '\t')
            return o_.tabStops ? (std::floor(x / tabWidth_ + 1e-4f) + 1) * tabWidth_ : x + tabWidth_;
        const Glyph* g = atlas_.glyph(cp);
        return x + (g ? g->advance : 0);
    }

    const FontAtlas& atlas_;
    const TextLayoutOptions& o_;
    float tabWidth_;
    std::vector<Line> lines_;
};

// 0 = start, 0.5 = centre, 1 = end, for the horizontal and vertical part of an anchor.
Vec2 anchorFractions(TextAnchor a) {
    // Relies on TextAnchor listing its rows top to bottom, three per row: LowerCenter is 7, giving
    // 0.5 across and 1 down.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

} // namespace

TextLayout layoutText(std::string_view text, const FontAtlas& atlas,
                      const TextLayoutOptions& o) {
    LineBuilder builder(atlas, o);
    std::vector<std::uint32_t> paragraph;
    for (std::uint32_t cp : decodeUtf8(text)) {
        // Dropped so that a CR LF pair makes one line break.
        if (cp == '\r') continue;
        if (cp == '\n') {
            builder.addParagraph(paragraph);
            paragraph.clear();
        } else {
            paragraph.push_back(cp);
        }
    }
    // The text after the last newline. It is added even when empty, so there is at least one line
    // and the subtraction of 1 below cannot wrap round.
    builder.addParagraph(paragraph);

    TextLayout out;
    const auto& lines = builder.lines();
    out.lineCount = static_cast<int>(lines.size());
    const float lineHeight = atlas.lineHeight() * o.lineSpacing;
    const float blockHeight =
        atlas.ascent + atlas.descent + lineHeight * static_cast<float>(lines.size() - 1);
    const Vec2 f = anchorFractions(o.alignment);
    // Whole pixels for the block's origin keep every glyph on the atlas's pixel grid.
    const float top = std::round((o.box.y - blockHeight) * f.y);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        out.size.x = std::max(out.size.x, line.width);
        // A line wider than the box gets a negative offset unless left-aligned: 140 in a box of
        // 100, centred, starts at -20.
        const float left = std::round((o.box.x - line.width) * f.x);
        const float baseline = std::round(top + atlas.ascent + lineHeight * static_cast<float>(li));
        for (const Pen& p : line.chars) {
            const Glyph* g = atlas.glyph(p.cp);
            if (!g || g->box.z <= g->box.x) continue; // nothing visible
            const float x0 = std::round(left + p.x) + g->box.x;
            const float y0 = baseline + g->box.y;
            out.glyphs.push_back({p.cp, {x0, y0, g->box.z - g->box.x, g->box.w - g->box.y}, g->uv,
                                  static_cast<int>(li)});
        }
    }
    out.size.y = blockHeight;
    return out;
}

} // namespace eng
