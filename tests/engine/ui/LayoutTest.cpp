#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Sprites.h"

using namespace eng;
using uitest::UiWorld;

namespace {

struct ScaleCase {
    int w, h;
    float match;
    float scale;
    bool expand = false; // the smaller ratio, whatever the match
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, BlendsWidthAndHeightRatios) {
    const ScaleCase c = GetParam();
    World world({}, uitest::screen(c.w, c.h));
    Canvas& canvas = createCanvas(world);
    canvas.matchWidthOrHeight = c.match;
    if (c.expand) canvas.screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_NEAR(canvas.scale(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas.size().x, static_cast<float>(c.w) / c.scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasScale,
                         ::testing::Values(ScaleCase{1280, 720, 0, 2.0f / 3},
                                           ScaleCase{1280, 720, 1, 2.0f / 3},
                                           ScaleCase{1920, 1080, 0.3f, 1},
                                           ScaleCase{3840, 1080, 0, 2},
                                           ScaleCase{3840, 1080, 1, 1},
                                           ScaleCase{3840, 1080, 0.5f, std::sqrt(2.0f)},
                                           // Expand: the height on wide windows, the width on
                                           // squarer ones, so the whole layout shows.
                                           ScaleCase{3840, 1080, 0, 1, true},
                                           ScaleCase{1024, 768, 1, 1024.0f / 1920, true},
                                           ScaleCase{1920, 1080, 0, 1, true}));

// Both ratios of this window are 2/3, so the scale is 2/3 whatever the match setting.
class SmallScreen : public UiWorld {
protected:
    SmallScreen() : UiWorld(1280, 720) {}
};

// A 300x150 panel in the reference layout's top-right corner lands in the same corner of a
// smaller window at two thirds of the size.
TEST_F(SmallScreen, AnchoredElementScalesIntoTheWindowCorner) {
    GameObject& obj = createUiObject(world, "panel", &canvas->transform());
    auto* rt = obj.getComponent<RectTransform>();
    // Anchors and pivot share the top-right corner, so the offset below is measured from the
    // window's corner to the panel's own.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->sizeDelta = {300, 150};
    rt->setAnchoredPosition({-30, -15});
    Vec2 c[4];
    rt->screenCorners(c);
    // Scaled by 2/3, the panel is 200 x 100 and its offset 20 and 10 pixels, so it spans x
    // 1060..1260 and y 610..710.
    EXPECT_NEAR(c[0].x, 1280 - 20 - 200, 1e-3f); // bottom-left
    EXPECT_NEAR(c[0].y, 720 - 10 - 100, 1e-3f);
    EXPECT_NEAR(c[2].x, 1280 - 20, 1e-3f); // top-right
    EXPECT_NEAR(c[2].y, 720 - 10, 1e-3f);
}

TEST_F(SmallScreen, StretchedChildFollowsItsParentAndScreenPointsMapBack) {
    GameObject& parent = place("parent", {300, 150, 600, 300});
    GameObject& child = createUiObject(world, "child", &parent.transform());
    auto* rt = child.getComponent<RectTransform>();
    // Anchors that differ stretch the child over the right half of the parent, 300 x 300 units.
    // The size delta is then added to that, leaving 280 x 280.
    rt->anchorMin = {0.5f, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-20, -20}; // 10 in from each anchored edge
    // With the pivot in the corner and no offset, the child's bottom-left sits exactly on the
    // lower anchor, and the 20 units come off at the right and the top.
    rt->pivot = {0, 0};
    EXPECT_EQ(rt->rect(), Vec4(0, 0, 280, 280));

    // The child's bottom-left is at canvas (300 + 300 + 0, 150 + 0): screen x 400, y 100.
    Vec2 local;
    // Ten pixels right and twenty up are divided by the scale of 2/3, giving 15 and 30 layout
    // units.
    ASSERT_TRUE(screenPointToLocalPointInRectangle(*rt, {400 + 10, 100 + 20}, local));
    EXPECT_NEAR(local.x, 15, 1e-3f);
    EXPECT_NEAR(local.y, 30, 1e-3f);
    EXPECT_TRUE(rt->containsScreenPoint({401, 101}));
    // One pixel left of the child's edge at x 400. The parent still covers this point, so only the
    // child's own rectangle can rule it out.
    EXPECT_FALSE(rt->containsScreenPoint({399, 101}));
}

TEST_F(UiWorld, TransformRotationTurnsTheElementAboutItsPivot) {
    GameObject& obj = createUiObject(world, "arrow", &canvas->transform());
    auto* rt = obj.getComponent<RectTransform>();
    rt->sizeDelta = {40, 20};
    rt->setAnchoredPosition({100, 50});
    // Positive angles about z turn anticlockwise, as y is upward here. The bottom-left corner,
    // (-20, -10) from the centre, goes to (10, -20).
    obj.transform().setLocalEulerAngles({0, 0, 90});
    Vec2 c[4];
    rt->screenCorners(c);
    // Centre of the screen plus the offset; a quarter turn makes the box 20 wide, 40 high,
    // its local bottom-left corner now at the bottom-right.
    const Vec2 centre{960 + 100, 540 + 50};
    EXPECT_NEAR(c[0].x, centre.x + 10, 1e-3f);
    EXPECT_NEAR(c[0].y, centre.y - 20, 1e-3f);
    EXPECT_NEAR(c[2].x, centre.x - 10, 1e-3f);
    EXPECT_NEAR(c[2].y, centre.y + 20, 1e-3f);
}

// ---- image fill --------------------------------------------------------------------------

struct FillCase {
    const char* name;
    ImageType type;
    FillMethod method;
    // Its meaning depends on the method: a side for the straight fills, a starting edge for the
    // radial one. The constants further down name the values.
    int origin;
    bool clockwise;
    float amount;
    float area;   // fraction of the rectangle covered
    Vec4 bounds;  // covered bounds as fractions of the rectangle (x0, y0, x1, y1), y down
};

class ImageFill : public UiWorld, public ::testing::WithParamInterface<FillCase> {};

// Adds up the drawn triangles and takes the bounds of the vertices, so a case does not depend on
// how the image is cut into pieces.
TEST_P(ImageFill, CoversTheExpectedPartWithMatchingUvs) {
    const FillCase c = GetParam();
    Image& img = box("gauge", {100, 100, 200, 100});
    img.type = c.type;
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.setFillAmount(c.amount);
    frame();

    // The rectangle in window pixels: x 100..300, y 880..980.
    const Vec4 r{100, 880, 200, 100};
    const auto& v = ui->drawList().vertices();
    const auto& idx = ui->drawList().indices();
    float area = 0;
    // Starts inside out, so the first vertex sets each side.
    Vec4 bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
        // Half the cross product of two edges is the triangle's area. The absolute value makes the
        // winding irrelevant, but overlapping triangles would be counted twice and show up as too
        // large an area.
        area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    for (const UiVertex& p : v) {
        const Vec2 f{(p.position.x - r.x) / r.z, (p.position.y - r.y) / r.w};
        bounds = {std::min(bounds.x, f.x), std::min(bounds.y, f.y), std::max(bounds.z, f.x),
                  std::max(bounds.w, f.y)};
        // The picture stays put: each vertex samples the sprite where it lies.
        EXPECT_NEAR(p.uv.x, f.x, 1e-4f);
        EXPECT_NEAR(p.uv.y, f.y, 1e-4f);
    }
    EXPECT_NEAR(area / (r.z * r.w), c.area, 1e-4f);
    // An empty fill draws nothing and leaves the bounds at their starting values, so there is
    // nothing to compare.
    if (c.area > 0) {
        EXPECT_NEAR(bounds.x, c.bounds.x, 1e-4f);
        EXPECT_NEAR(bounds.y, c.bounds.y, 1e-4f);
        EXPECT_NEAR(bounds.z, c.bounds.z, 1e-4f);
        EXPECT_NEAR(bounds.w, c.bounds.w, 1e-4f);
    }
}

constexpr auto Filled = ImageType::Filled;
constexpr auto H = FillMethod::Horizontal;
constexpr auto V = FillMethod::Vertical;
constexpr auto R = FillMethod::Radial360;
// Left and Bottom share 0, and Right and Top share 1; which one is meant follows from the
// horizontal or vertical method beside it.
constexpr int Left = 0, Right = 1, Bottom = 0, Top = 1;
constexpr int RBottom = 0, RRight = 1, RTop = 2, RLeft = 3;

// The simple case ignores its amount of 0.3 and covers everything. Bounds have y downward, so a
// bottom fill of 0.3 spans y 0.7..1. A clockwise quarter from the bottom sweeps towards the left
// and fills the lower left, while an anticlockwise quarter from the right sweeps upward and fills
// the upper right.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFill,
    ::testing::Values(
        FillCase{"simple", ImageType::Simple, R, 0, true, 0.3f, 1, {0, 0, 1, 1}},
        FillCase{"leftQuarter", Filled, H, Left, true, 0.25f, 0.25f, {0, 0, 0.25f, 1}},
        FillCase{"rightHalf", Filled, H, Right, true, 0.5f, 0.5f, {0.5f, 0, 1, 1}},
        FillCase{"bottomThird", Filled, V, Bottom, true, 0.3f, 0.3f, {0, 0.7f, 1, 1}},
        FillCase{"topThird", Filled, V, Top, true, 0.3f, 0.3f, {0, 0, 1, 0.3f}},
        FillCase{"topClockwiseHalf", Filled, R, RTop, true, 0.5f, 0.5f, {0.5f, 0, 1, 1}},
        FillCase{"topAnticlockwiseHalf", Filled, R, RTop, false, 0.5f, 0.5f, {0, 0, 0.5f, 1}},
        FillCase{"bottomClockwiseQuarter", Filled, R, RBottom, true, 0.25f, 0.25f,
                 {0, 0.5f, 0.5f, 1}},
        FillCase{"rightAnticlockwiseQuarter", Filled, R, RRight, false, 0.25f, 0.25f,
                 {0.5f, 0, 1, 0.5f}},
        FillCase{"leftFull", Filled, R, RLeft, true, 1, 1, {0, 0, 1, 1}},
        FillCase{"empty", Filled, R, RTop, true, 0, 0, {}}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

TEST_F(UiWorld, FillAmountIsHeldWithinZeroToOne) {
    Image& img = box("bar", {0, 0, 10, 10});
    img.setFillAmount(1.8f);
    EXPECT_EQ(img.fillAmount(), 1);
    img.setFillAmount(-0.2f);
    EXPECT_EQ(img.fillAmount(), 0);
}

TEST_F(UiWorld, CanvasesDrawBySortOrderAndHiddenGraphicsAreSkipped) {
    Canvas& front = createCanvas(world, "front");
    // The front canvas gets its image first, so drawing in creation order would put it underneath.
    // The sort order must place it last in the list.
    front.sortOrder = 5;
    Image& top = box("top", {0, 0, 10, 10}, &front.transform());
    top.color = {1, 0, 0, 1};
    Image& under = box("under", {0, 0, 10, 10});
    under.color = {0, 1, 0, 1};
    Image& hidden = box("hidden", {0, 0, 10, 10});
    hidden.setEnabled(false);
    frame();
    const auto& v = ui->drawList().vertices();
    // Two quads of four vertices; the disabled image would have made it twelve.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v.front().color, under.color);
    EXPECT_EQ(v.back().color, top.color);
}

// The walk down the canvases lays each graphic out from its parent's layout: the same rect and
// matrix as asking the element itself, through stretched, pivoted, turned and scaled parents, an
// object without a rect in between, and a canvas inside the canvas.
TEST_F(UiWorld, TheCanvasWalkLaysEveryGraphicOutAsTheElementItselfWould) {
    GameObject& panel = place("panel", {100, 50, 600, 400});
    auto* prt = panel.getComponent<RectTransform>();
    prt->pivot = {0.3f, 0.7f};
    panel.transform().setLocalEulerAngles({0, 0, 15});
    panel.transform().setLocalScale({1.5f, 0.8f, 1});
    GameObject& stretched = createUiObject(world, "stretched", &panel.transform());
    auto* srt = stretched.getComponent<RectTransform>();
    srt->anchorMin = {0.1f, 0.2f};
    srt->anchorMax = {0.9f, 0.6f};
    srt->sizeDelta = {-20, 10};
    stretched.addComponent<Image>();
    GameObject& plain = world.createObject("no rect", &stretched.transform());
    plain.transform().setLocalPosition({5, 5, 0});
    Image& underPlain = box("under a plain object", {10, 20, 30, 40}, &plain.transform());
    underPlain.transform().setLocalEulerAngles({0, 0, -40});
    Canvas& inner = createCanvas(world, "inner");
    inner.transform().setParent(&stretched.transform(), false);
    box("on the inner canvas", {1, 2, 50, 60}, &inner.transform());
    box("top level", {300, 300, 80, 20});

    int seen = 0;
    forEachCanvasGraphic(world, [&](Graphic& g, const Vec4& rect, const ui::Mat3& toScreen) {
        SCOPED_TRACE(g.gameObject().name());
        const RectTransform& rt = *g.rectTransform();
        EXPECT_EQ(rect, rt.rect());
        EXPECT_EQ(toScreen, rt.localToScreen());
        ++seen;
    });
    EXPECT_EQ(seen, 4);
}

} // namespace

namespace {

// A sliced panel keeps its 20-pixel rounded corners at any size; only edges and middle stretch.
TEST_F(UiWorld, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    // At 300 x 80 the borders of 20 leave a middle of 260 x 40 to stretch.
    Image& panel = box("panel", {100, 100, 300, 80});
    panel.sprite = Sprites::roundedPanel(); // 64 x 64, borders of 20
    panel.type = ImageType::Sliced;
    frame();
    const auto& v = ui->drawList().vertices();
    // Three columns by three rows, each piece a quad with its own four vertices.
    ASSERT_EQ(v.size(), 9u * 4);
    // The first piece is the bottom-left corner: window x 100..120, y 980 up to 960.
    float minX = 1e9f, maxX = -1e9f, maxU = 0;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        maxU = std::max(maxU, v[i].uv.x);
    }
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxX, 120);
    // The corner samples 20 of the texture's 64 texels, one per pixel, so it is not stretched.
    EXPECT_NEAR(maxU, 20.0f / 64, 1e-6f);
}

} // namespace
