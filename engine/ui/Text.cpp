/*
 * Draws a string by laying it out in atlas pixels and scaling each placed glyph back to canvas
 * units. Nothing is drawn for an empty text, a missing font or a scale that is not positive.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
int bakedSize(int fontSize, float pixelScale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
}
} // namespace

void Text::populate(UiPainter& p, const Vec4& r) const {
    if (text.empty()) return;
    const float s = p.pixelScale();
    Font* font = Font::get(fontStyle);
    if (!font || s <= 0) return;
    const FontAtlas& atlas = font->atlas(bakedSize(fontSize, s), text);
    // Beyond the largest baked size the atlas is stretched a little rather than failing.
    const float k = static_cast<float>(fontSize) * s / static_cast<float>(atlas.pixelSize);
    TextLayoutOptions o;
    o.box = Vec2(r.z, r.w) * s / k;
    o.alignment = alignment;
    o.wrap = wrap;
    o.lineSpacing = lineSpacing;
    o.tabSpaces = tabSpaces;
    o.tabStops = tabStops;
    const TextLayout layout = layoutText(text, atlas, o);
    const float unit = k / s; // atlas pixels to canvas units
    const float top = r.y + r.w;
    const Color col = drawColor();
    for (const PlacedGlyph& g : layout.glyphs) {
        // Layout has y down from the box's top while the canvas has y up, so a glyph's lower edge
        // is measured down from the top.
        const Vec4 local{r.x + g.rect.x * unit, top - (g.rect.y + g.rect.w) * unit,
                         g.rect.z * unit, g.rect.w * unit};
        p.rect(local, g.uv, col, atlas.texture);
    }
}

} // namespace eng
