/*
 * Draws immediate-mode widgets straight into the UiSystem's draw list and keeps no widget state of
 * its own. Each public call looks up the current world's system, then reaches emit, directly or
 * through the background, text and image helpers. emit applies the shared gui matrix and colour,
 * so setting either affects just the calls that follow. Buttons also read the shared pointers and
 * mark a release as used, which makes the order of button calls matter.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

UiSystem* guiSystem() {
    World* w = World::current();
    return w ? UiSystem::of(*w) : nullptr;
}

// A rectangle (gui coordinates) with a uv rect (u0, v0 top, u1, v1 bottom).
void emit(UiSystem& s, const Vec4& r, const Vec4& uv, const Color& c, const TexturePtr& tex) {
    // Corners and uvs both run top-left, top-right, bottom-right, bottom-left, and the two arrays
    // must stay in step.
    const ui::Mat3& m = s.gui().matrix;
    const Vec2 corners[4] = {ui::apply(m, {r.x, r.y}), ui::apply(m, {r.x + r.z, r.y}),
                             ui::apply(m, {r.x + r.z, r.y + r.w}), ui::apply(m, {r.x, r.y + r.w})};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    s.drawList().addQuad(corners, uvs, c * s.gui().color, tex);
}

// The background, in nine slices when it has borders, so rounded corners keep their shape.
void drawBackground(UiSystem& s, const Vec4& r, const GuiStyle& st, const Color& tint) {
    if (!st.background) return;
    const Color c = st.backgroundColor * tint;
    const Vec4& b = st.border; // left, bottom, right, top
    if (b == Vec4(0)) {
        emit(s, r, {0, 0, 1, 1}, c, st.background);
        return;
    }
    // Borders too wide for the rectangle shrink by one factor per axis, so opposite slices meet
    // instead of overlapping: borders of 12 and 12 in a width of 12 give kx = 0.5 and slices of 6.
    // The 1e-6 floor avoids a division by zero when an axis has no borders.
    const float kx = std::min(1.0f, r.z / std::max(1e-6f, b.x + b.z));
    const float ky = std::min(1.0f, r.w / std::max(1e-6f, b.y + b.w));
    const float tw = static_cast<float>(st.background->width);
    const float th = static_cast<float>(st.background->height);
    const float xs[4] = {r.x, r.x + b.x * kx, r.x + r.z - b.z * kx, r.x + r.z};
    const float ys[4] = {r.y, r.y + b.w * ky, r.y + r.w - b.y * ky, r.y + r.w}; // top down
    // The uvs use the unshrunk borders, so a squeezed corner still shows its whole piece of the
    // texture. A 16-pixel border in a 64-pixel texture ends at 0.25.
    const float us[4] = {0, b.x / tw, 1 - b.z / tw, 1};
    const float vs[4] = {0, b.w / th, 1 - b.y / th, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                emit(s, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     {us[i], vs[j], us[i + 1], vs[j + 1]}, c, st.background);
}

// Padding wider than the rectangle leaves an empty content area, not a negative one: width 6 with
// 4 on each side gives 0.
Vec4 contentRect(const Vec4& r, const GuiStyle& st) {
    const Vec4& p = st.padding; // left, top, right, bottom
    return {r.x + p.x, r.y + p.y, std::max(0.0f, r.z - p.x - p.z), std::max(0.0f, r.w - p.y - p.w)};
}

void drawText(UiSystem& s, const Vec4& r, std::string_view text, const GuiStyle& st) {
    Font* font = Font::get(st.fontStyle);
    if (!font || text.empty()) return;
    // A negative font size falls back to the default just as 0 does. Layout and drawing must share
    // this atlas, since the glyph uvs refer to its texture.
    const FontAtlas& atlas =
        font->atlas(st.fontSize > 0 ? st.fontSize : GuiStyle::DefaultFontSize, text);
    const Vec4 c = contentRect(r, st);
    TextLayoutOptions o;
    o.box = {c.z, c.w};
    o.alignment = st.alignment;
    o.wrap = st.wordWrap;
    for (const PlacedGlyph& g : layoutText(text, atlas, o).glyphs)
        emit(s, {c.x + g.rect.x, c.y + g.rect.y, g.rect.z, g.rect.w}, g.uv, st.textColor,
             atlas.texture);
}

// The image, scaled down to fit the content rectangle and placed by the style's alignment.
void drawImage(UiSystem& s, const Vec4& r, const TexturePtr& image, const GuiStyle& st) {
    if (!image || image->width <= 0 || image->height <= 0) return;
    const Vec4 c = contentRect(r, st);
    const Vec2 px{static_cast<float>(image->width), static_cast<float>(image->height)};
    // The 1 keeps small images from being enlarged. A 200 by 100 image in a 100 by 100 content
    // area gets k = 0.5 and is drawn at 100 by 50.
    const float k = std::min({1.0f, c.z / px.x, c.w / px.y});
    const Vec2 size = px * k;
    const int a = static_cast<int>(st.alignment);
    // Reads the anchor as a 3 by 3 grid, row by row from the top, so it depends on the order of
    // TextAnchor's values: 4 gives (0.5, 0.5), the centre, and 6 gives (0, 1), the bottom left.
    const Vec2 f{static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
    emit(s, {c.x + (c.z - size.x) * f.x, c.y + (c.w - size.y) * f.y, size.x, size.y},
         {0, 0, 1, 1}, {1, 1, 1, 1}, image);
}

// Pointer positions in the coordinates the current matrix draws in.
Vec2 toLocal(const UiSystem::GuiState& g, const Vec2& p) {
    // Undoing the matrix lets hit tests use the same rectangle the caller draws with. The matrix
    // must be invertible.
    return ui::apply(glm::inverse(g.matrix), p);
}

} // namespace

GuiStyle GuiStyle::label() {
    GuiStyle s;
    s.wordWrap = true;
    return s;
}

GuiStyle GuiStyle::box() {
    GuiStyle s;
    // Texture and border come from one sprite because drawBackground measures the border in pixels
    // of that texture.
    const Sprite panel = Sprites::roundedPanel();
    s.background = panel.texture;
    s.border = panel.border;
    s.backgroundColor = {0, 0, 0, 0.6f};
    s.alignment = TextAnchor::UpperCenter;
    s.padding = {4, 4, 4, 4};
    return s;
}

GuiStyle GuiStyle::button() {
    GuiStyle s = box();
    s.backgroundColor = {0.25f, 0.25f, 0.25f, 0.85f};
    s.alignment = TextAnchor::MiddleCenter;
    return s;
}

void Gui::drawTexture(const Vec4& rect, const TexturePtr& texture, ScaleMode mode, bool) {
    UiSystem* s = guiSystem();
    // The aspect ratios below divide by these sizes, so empty textures and rectangles leave here.
    if (!s || !texture || texture->width <= 0 || texture->height <= 0 || rect.z <= 0 || rect.w <= 0)
        return;
    const float imageAspect = static_cast<float>(texture->width) / static_cast<float>(texture->height);
    const float rectAspect = rect.z / rect.w;
    Vec4 r = rect, uv{0, 0, 1, 1};
    if (mode == ScaleMode::ScaleToFit) {
        if (imageAspect > rectAspect) {
            // A wider image keeps the full width and is centred vertically: 2:1 in a 100 by 100
            // rectangle becomes 50 high, moved down by 25.
            r.w = rect.z / imageAspect;
            r.y += (rect.w - r.w) / 2;
        } else {
            r.z = rect.w * imageAspect;
            r.x += (rect.z - r.z) / 2;
        }
    } else if (mode == ScaleMode::ScaleAndCrop) {
        if (imageAspect > rectAspect) {
            // Cropping narrows the uvs and leaves the rectangle alone. A 2:1 image in a square
            // keeps 0.5 of its width, u from 0.25 to 0.75.
            const float keep = rectAspect / imageAspect;
            uv.x = (1 - keep) / 2;
            uv.z = uv.x + keep;
        } else {
            const float keep = imageAspect / rectAspect;
            uv.y = (1 - keep) / 2;
            uv.w = uv.y + keep;
        }
    }
    emit(*s, r, uv, {1, 1, 1, 1}, texture);
}

void Gui::label(const Vec4& rect, std::string_view text, const GuiStyle& style) {
    if (UiSystem* s = guiSystem()) drawText(*s, rect, text, style);
}

void Gui::label(const Vec4& rect, const TexturePtr& image, const GuiStyle& style) {
    if (UiSystem* s = guiSystem()) drawImage(*s, rect, image, style);
}

void Gui::box(const Vec4& rect, std::string_view text, const GuiStyle& style) {
    UiSystem* s = guiSystem();
    if (!s) return;
    drawBackground(*s, rect, style, {1, 1, 1, 1});
    drawText(*s, rect, text, style);
}

void Gui::box(const Vec4& rect, const TexturePtr& image, const GuiStyle& style) {
    UiSystem* s = guiSystem();
    if (!s) return;
    drawBackground(*s, rect, style, {1, 1, 1, 1});
    drawImage(*s, rect, image, style);
}

bool Gui::button(const Vec4& rect, std::string_view text, const GuiStyle& style) {
    UiSystem* s = guiSystem();
    if (!s) return false;
    bool hovered = false, held = false, clicked = false;
    for (auto& p : s->gui().pointers) {
        const bool inside = ui::contains(rect, toLocal(s->gui(), p.position));
        // The press position goes through the present matrix too, not the one in force when the
        // press began.
        const bool pressedInside = ui::contains(rect, toLocal(s->gui(), p.pressPosition));
        hovered = hovered || inside;
        held = held || (p.pressed && inside && pressedInside);
        // Where buttons overlap, the one called first takes the release, and later ones see it as
        // used.
        if (p.released && !p.used && inside && pressedInside) {
            p.used = true; // one button per release, even where buttons overlap
            clicked = true;
        }
    }
    // Held is tested first because a held pointer also counts as hovered. The factor scales rgb
    // and leaves alpha: 0.25 becomes 0.175 when held and 0.3125 when hovered.
    const float k = held ? 0.7f : hovered ? 1.25f : 1.0f;
    drawBackground(*s, rect, style, {k, k, k, 1});
    drawText(*s, rect, text, style);
    return clicked;
}

Color Gui::color() {
    UiSystem* s = guiSystem();
    return s ? s->gui().color : Color{};
}

void Gui::setColor(const Color& c) {
    if (UiSystem* s = guiSystem()) s->gui().color = c;
}

ui::Mat3 Gui::matrix() {
    UiSystem* s = guiSystem();
    return s ? s->gui().matrix : ui::Mat3(1.0f);
}

void Gui::setMatrix(const ui::Mat3& m) {
    if (UiSystem* s = guiSystem()) s->gui().matrix = m;
}

void Gui::rotateAroundPivot(float degrees, const Vec2& pivot) {
    UiSystem* s = guiSystem();
    if (!s) return;
    // The turn multiplies from the left, so it acts after the current matrix and the pivot is in
    // window pixels. Read from the right, the three new factors move the pivot to the origin,
    // turn, and move it back, which leaves the pivot fixed.
    s->gui().matrix = ui::translation(pivot) * ui::rotation(degrees) * ui::translation(-pivot) *
                      s->gui().matrix;
}

} // namespace eng
