#include "content/screens/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "content/hud/HudKit.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigator.h"
#include "game/frontend/Enableactive.h"

namespace content::screen {

namespace {

using eng::Color;
using eng::Vec2;

// The result is dereferenced unchecked, so pass only objects that have a RectTransform.
eng::RectTransform& rectOf(eng::GameObject& go) { return *go.getComponent<eng::RectTransform>(); }

// Clamping comes first, so a colour above 1 stays at 255 instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The colour changes only with y, so two columns are enough. Each call makes a new texture.
eng::Sprite gradientSprite(const Color& top, const Color& bottom) {
    auto tex = std::make_shared<eng::Texture>();
    tex->name = "gradient";
    tex->width = 2;
    tex->height = 128;
    tex->rgba.resize(static_cast<std::size_t>(tex->width * tex->height * 4));
    for (int y = 0; y < tex->height; ++y) {
        // Dividing by height - 1 lets the last row reach t = 1, the exact bottom colour; dividing
        // by 128 would stop at 127/128.
        const float t = static_cast<float>(y) / static_cast<float>(tex->height - 1);
        auto mixed = [t](float a, float b) { return a + (b - a) * t; };
        const Color c{mixed(top.r, bottom.r), mixed(top.g, bottom.g), mixed(top.b, bottom.b), mixed(top.a, bottom.a)};
        for (int x = 0; x < tex->width; ++x) {
            auto* px = &tex->rgba[static_cast<std::size_t>((y * tex->width + x) * 4)];
            px[0] = byte(c.r), px[1] = byte(c.g), px[2] = byte(c.b), px[3] = byte(c.a);
        }
    }
    return {tex, {0, 0, 1, 1}, {0, 0, 0, 0}};
}

// Where the polygon's edges cross the horizontal line at y, left to right.
std::vector<float> crossings(const std::vector<Vec2>& poly, float y) {
    std::vector<float> xs;
    // j trails i by one and starts at the last point, so the first edge closes the polygon.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // The strict test on both ends counts a corner once where the outline passes through it,
        // and skips level edges, so the division never sees b.y == a.y. For the play sign at y =
        // 0.31 the upper edge gives 0.22 + 0.19 * 0.66 / 0.38 = 0.55, and the upright edge gives
        // 0.22.
        if ((a.y > y) != (b.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    // Edges come in outline order, but the caller pairs crossings as left and right ends of a
    // span.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Half a delta jet seen from above, nose up, in a 0..1 box (x from the centre line out).
std::vector<Vec2> silhouetteOutline() {
    const std::vector<Vec2> half = {
        {0.00f, 0.00f}, {0.035f, 0.10f}, {0.05f, 0.22f}, {0.13f, 0.33f}, {0.14f, 0.37f},
        {0.06f, 0.36f}, {0.06f, 0.47f}, {0.44f, 0.80f}, {0.46f, 0.86f}, {0.10f, 0.84f},
        {0.20f, 0.96f}, {0.20f, 0.99f}, {0.05f, 0.96f}, {0.04f, 1.00f}};
    std::vector<Vec2> out;
    for (const Vec2& p : half) out.push_back({0.5f + p.x, p.y});
    // Walking the half backwards carries the outline on from the tail up the left side to the
    // nose. The nose point appears twice; that edge has no height, so `crossings` ignores it.
    for (auto it = half.rbegin(); it != half.rend(); ++it) out.push_back({0.5f - it->x, it->y});
    return out;
}

} // namespace

// A white picture whose alpha is the polygon's coverage (a 0..1 box, y down), 4x4 samples.
// A white picture whose alpha is the polygon's coverage (a 0..1 box, y down), from 4x4 samples
// a pixel, filled span by span between the edge crossings of each sample row (even-odd rule).
static eng::Sprite polygonSprite(const char* name, const std::vector<Vec2>& poly) {
    constexpr int w = 256, h = 256, ss = 4;
    auto tex = std::make_shared<eng::Texture>();
    tex->name = name;
    tex->width = w;
    tex->height = h;
    // Clear pixels stay white too, since only alpha is overwritten below; a filtered edge then
    // blends in no dark colour.
    tex->rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
    std::vector<int> covered(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        // The counts gather over the four sample rows of one pixel row, so they restart here.
        std::fill(covered.begin(), covered.end(), 0);
        for (int sy = 0; sy < ss; ++sy) {
            const float fy = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / ss) / h;
            const auto xs = crossings(poly, fy);
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Samples at (x + (sx + 0.5) / ss) / w inside [xs[k], xs[k+1]).
                const int first = static_cast<int>(std::ceil(xs[k] * w * ss - 0.5f));
                // Rounding both ends the same way makes touching spans share no sample and leave
                // no gap. With crossings 0.22 and 0.55, 224.78 and 562.7 round up to 225 and 563,
                // so samples 225 to 562 are filled.
                const int last = static_cast<int>(std::ceil(xs[k + 1] * w * ss - 0.5f));
                // The limits keep an outline that leaves the box from writing outside `covered`.
                // Sample 225 falls in pixel 56, which gets three of its four samples in that row.
                for (int s = std::max(first, 0); s < std::min(last, w * ss); ++s)
                    ++covered[static_cast<std::size_t>(s / ss)];
            }
        }
        // A pixel with all 16 samples gets 255; one with 12 gets 12 * 255 / 16 = 191, rounded
        // down.
        for (int x = 0; x < w; ++x)
            tex->rgba[static_cast<std::size_t>((y * w + x) * 4 + 3)] =
                static_cast<std::uint8_t>(covered[static_cast<std::size_t>(x)] * 255 / (ss * ss));
    }
    return eng::Sprite{tex, {0, 0, 1, 1}, {0, 0, 0, 0}};
}

// The outline is painted on the first call only; later calls return a copy of the kept sprite.
eng::Sprite jetSilhouette() {
    static eng::Sprite sprite = polygonSprite("jet silhouette", silhouetteOutline());
    return sprite;
}

eng::Sprite playSign() {
    static eng::Sprite sprite = polygonSprite("play sign", {{0.22f, 0.12f}, {0.88f, 0.5f}, {0.22f, 0.88f}});
    return sprite;
}

eng::Canvas& canvas(eng::World& world, const char* name, int sortOrder) {
    eng::Canvas& c = eng::createCanvas(world, name);
    // The whole layout shows: scaled with the height on landscape phones of any width, with
    // the width on squarer tablets.
    c.screenMatchMode = eng::ScreenMatchMode::Expand;
    c.sortOrder = sortOrder;
    return c;
}

eng::GameObject& element(eng::World& world, const char* name, eng::Transform& parent,
                         const Place& place) {
    return hud::uiElement(world, name, parent, place.anchor, place.position, place.size);
}

eng::GameObject& fill(eng::World& world, const char* name, eng::Transform& parent) {
    eng::GameObject& go = eng::createUiObject(world, name, &parent);
    rectOf(go).stretchToParent();
    return go;
}

// Call it before adding the screen's other widgets, or it will cover them.
eng::Image& gradient(eng::World& world, eng::Transform& parent, const Color& top, const Color& bottom) {
    auto& image = fill(world, "Background", parent).addComponent<eng::Image>();
    image.sprite = gradientSprite(top, bottom);
    image.raycastTarget = false;
    return image;
}

eng::Image& panel(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                  const Color& color, bool outlined) {
    eng::GameObject& go = element(world, name, parent, place);
    auto& image = go.addComponent<eng::Image>();
    image.sprite = eng::Sprites::roundedPanel();
    image.type = eng::ImageType::Sliced;
    image.color = color;
    if (outlined) {
        // The edge is the panel's first child, so content added to the panel later draws over it.
        auto& edge = fill(world, "Edge", go.transform()).addComponent<eng::Image>();
        edge.sprite = eng::Sprites::roundedFrame();
        edge.type = eng::ImageType::Sliced;
        edge.color = {0.45f, 0.62f, 0.85f, 0.55f};
        edge.raycastTarget = false;
    }
    return image;
}

eng::Text& label(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                 const std::string& text, int fontSize, const Color& color, eng::TextAnchor alignment,
                 bool bold) {
    auto& t = element(world, name, parent, place).addComponent<eng::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.fontStyle = bold ? eng::FontStyle::Bold : eng::FontStyle::Normal;
    t.color = color;
    t.alignment = alignment;
    t.raycastTarget = false;
    return t;
}

eng::Button& button(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                    const std::string& text, ButtonStyle style, int fontSize) {
    eng::GameObject& go = element(world, name, parent, place);
    // Secondary has no test of its own: it takes the last branch, as would a new style not listed
    // here.
    const Color plate = style == ButtonStyle::Primary   ? colour::Amber
                        : style == ButtonStyle::Go      ? colour::Go
                        : style == ButtonStyle::Danger  ? colour::Danger
                                                        : colour::Steel;
    eng::Button& b = hud::addButton(world, go, text, plate, fontSize);
    // Amber is a light plate, so its text turns dark; the other styles keep the text colour set by
    // `addButton`.
    if (style == ButtonStyle::Primary)
        if (auto* t = go.getComponentInChildren<eng::Text>(true)) t->color = colour::Ink;
    b.highlightedColor = {1.08f, 1.08f, 1.08f, 1};
    b.pressedColor = {0.75f, 0.75f, 0.75f, 1};
    return b;
}

eng::Button& backButton(eng::World& world, eng::Transform& root) {
    // Anchor {0, 1} is the top-left corner, so the position runs 150 to the right and 80 down.
    return button(world, "Back", root, {{0, 1}, {150, -80}, {230, 96}}, "BACK", ButtonStyle::Secondary, 40);
}

eng::Image& icon(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                 const eng::Sprite& sprite, const Color& color) {
    auto& image = element(world, name, parent, place).addComponent<eng::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// This adds a listener and does not replace earlier ones.
void onClick(eng::Button& b, std::function<void()> action) { b.onClick.addListener(std::move(action)); }

eng::GameObject& dialog(eng::World& world, eng::Transform& root, const char* name, Vec2 size,
                        const char* heading) {
    // The veil is a sibling made before the box, so it darkens the screen but not the dialog.
    auto& veil = fill(world, "Veil", root).addComponent<eng::Image>();
    veil.color = {0, 0, 0, 0.6f};
    veil.gameObject().setActive(false);
    eng::Image& box = panel(world, name, root, {{0.5f, 0.5f}, {0, 0}, size});
    // This ties the veil to the box, so callers switch only the returned box on and off.
    box.gameObject().addComponent<game::Enableactive>().Bg = &veil.gameObject();
    label(world, "Heading", box.transform(), {{0.5f, 1}, {0, -70}, {size.x - 80, 80}}, heading, 60,
          colour::Amber);
    box.gameObject().setActive(false);
    return box.gameObject();
}

// The returned image is the inner fill, not the track, so the caller can set its fill amount
// directly.
eng::Image& bar(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                const Color& fillColor) {
    eng::Image& track = panel(world, name, parent, place, {0.02f, 0.03f, 0.06f, 0.85f}, true);
    eng::GameObject& inner = fill(world, "Fill", track.transform());
    // On a stretched rect this is the difference from the parent's size: 6 units less on each
    // side, so a 300-wide track holds a 288-wide fill.
    rectOf(inner).sizeDelta = {-12, -12};
    auto& f = inner.addComponent<eng::Image>();
    f.type = eng::ImageType::Filled;
    f.fillMethod = eng::FillMethod::Horizontal;
    f.color = fillColor;
    f.raycastTarget = false;
    return f;
}

// Unlike `bar`, the fill is a sliced rounded panel whose rect is handed to the slider. The Slider
// sits on the track object.
eng::Slider& sliderBar(eng::World& world, const char* name, eng::Transform& parent, const Place& place,
                       const Color& fillColor) {
    eng::Image& track = panel(world, name, parent, place, {0.02f, 0.03f, 0.06f, 0.85f}, true);
    // The inset belongs to this area and not to the fill, so it holds however the slider lays out
    // the fill's rect.
    eng::GameObject& area = fill(world, "Fill Area", track.transform());
    rectOf(area).sizeDelta = {-12, -12};
    eng::GameObject& f = eng::createUiObject(world, "Fill", &area.transform());
    rectOf(f).sizeDelta = {0, 0};
    auto& image = f.addComponent<eng::Image>();
    image.sprite = eng::Sprites::roundedPanel();
    image.type = eng::ImageType::Sliced;
    image.color = fillColor;
    image.raycastTarget = false;
    auto& s = track.gameObject().addComponent<eng::Slider>();
    // The bar only shows a value; players cannot drag it.
    s.interactable = false;
    s.fillRect = &rectOf(f);
    // Set after `fillRect`, so the slider already has its fill when it is emptied, and no listener
    // is told.
    s.setValueWithoutNotify(0);
    return s;
}

// Only `scale` resizes the art: the children have their own sizes around the centre, so
// `place.size` does not stretch them.
eng::GameObject& titleArt(eng::World& world, eng::Transform& parent, const Place& place, float scale) {
    eng::GameObject& art = element(world, "Title", parent, place);
    eng::Transform& t = art.transform();
    auto size = [scale](float v) { return static_cast<int>(std::lround(v * scale)); };
    icon(world, "Jet", t, {{0.5f, 0.5f}, {0, 60 * scale}, {520 * scale, 520 * scale}},
         jetSilhouette(), {0.35f, 0.55f, 0.85f, 0.35f});
    // Made before the name so that it lies behind it, 6 units right and 6 down (24 against 30) at
    // scale 1.
    label(world, "Shadow", t, {{0.5f, 0.5f}, {6 * scale, 24 * scale}, {1400 * scale, 220 * scale}},
          "ZERATHON", size(190), {0, 0, 0, 0.55f});
    label(world, "Name", t, {{0.5f, 0.5f}, {0, 30 * scale}, {1400 * scale, 220 * scale}}, "ZERATHON",
          size(190), colour::Text);
    // Small scales keep the tag at 36 or more: at scale 0.5 the name drops to 95, but the tag's 25
    // is raised to 36.
    label(world, "Tag", t, {{0.5f, 0.5f}, {0, -90 * scale}, {1400 * scale, 70 * scale}},
          "A I R   C O M B A T", std::max(36, size(50)), colour::Amber);
    return art;
}

eng::UiNavigator& focusNavigation(eng::World& world, eng::Transform& root, eng::Button* preferred) {
    eng::GameObject& frame = fill(world, "Focus", root);
    auto& image = frame.addComponent<eng::Image>();
    image.sprite = eng::Sprites::roundedFrame();
    image.type = eng::ImageType::Sliced;
    image.color = {1.0f, 0.9f, 0.35f, 1.0f};
    image.raycastTarget = false;
    // The frame starts hidden and its rect is passed to the navigator; `preferred` may be null.
    frame.setActive(false);
    auto& nav = root.gameObject().addComponent<eng::UiNavigator>();
    nav.frame = &rectOf(frame);
    nav.preferred = preferred;
    return nav;
}

std::string ratingText(const eng::SettingsStore& store, std::string_view starKey) {
    // A missing key differs from a stored 0, which reads "0% LEFT".
    if (!store.hasKey(starKey)) return "NOT FLOWN";
    // Clamping keeps the text within 0 to 100: 0.62 gives "62% LEFT" and 1.3 gives "100% LEFT".
    const float value = std::clamp(store.getFloat(starKey), 0.0f, 1.0f);
    return std::to_string(static_cast<int>(std::lround(value * 100))) + "% LEFT";
}

} // namespace content::screen
