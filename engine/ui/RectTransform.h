#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle. Units are canvas
// units (reference pixels of the canvas), y up. The element's own position is its Transform's
// local position (x, y): that is where its pivot sits relative to the anchor reference point,
// so moving a UI element through its Transform works as it does for any other object. The
// Transform's rotation and scale turn and scale the element about its pivot.
//
// Layout is computed on demand from the current fields, so it is never stale. A walk down a
// canvas, parents first, can instead lay each element out once from its parent's layout: the
// same arithmetic, so the same numbers, without working out every ancestor again per element.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/UiMath.h"

namespace eng {

class Canvas;

// Where an element sits: its rect() and its localToCanvas().
struct RectLayout {
    Vec4 rect{0};
    ui::Mat3 toCanvas{1.0f};
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(const Vec2& p);
    // Anchors at the parent's corners and no size delta: fills the parent.
    void stretchToParent();

    // The rectangle (x, y, w, h) in local coordinates: the pivot is the origin.
    Vec4 rect() const;
    // The root canvas this element is drawn on, or null.
    Canvas* rootCanvas() const;
    // Local coordinates into the root canvas's space (origin bottom-left of the canvas).
    ui::Mat3 localToCanvas() const;
    // Local coordinates into screen pixels (origin bottom-left, y up).
    ui::Mat3 localToScreen() const;
    // The four corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void screenCorners(Vec2 out[4]) const;
    bool containsScreenPoint(const Vec2& screenPoint) const;

    // The layout of an element below a root canvas, given its parent rect's layout (null when
    // it has none).
    RectLayout layoutIn(const RectLayout* parent) const;
    // The layout of a root canvas's own element, for a canvas of `canvasSize` units.
    RectLayout layoutAsRoot(const Vec2& canvasSize) const;

private:
    RectTransform* parentRect() const;
    bool isRoot() const;
    Vec4 rectOfSize(const Vec2& size) const;
    Vec2 sizeIn(const Vec4& parentRect) const;
    ui::Mat3 placeIn(const Vec4& parentRect, const ui::Mat3& parentToCanvas) const;
};

// An element's local-to-canvas matrix into its local-to-screen one, on a canvas of scale
// `canvasScale`.
ui::Mat3 canvasToScreen(const ui::Mat3& localToCanvas, float canvasScale);
// Maps a screen point back into an element's local coordinates through its local-to-screen
// matrix; false when the element is collapsed (zero scale).
bool screenToLocal(const ui::Mat3& localToScreen, const Vec2& screenPoint, Vec2& localPoint);

// Converts a screen point into the element's local coordinates (origin at its pivot). Canvases
// cover the screen, so no camera is involved. False when the element is not on a canvas.
bool screenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& screenPoint,
                                        Vec2& localPoint);

class GameObject;
class Transform;
class World;
// A new object with a RectTransform, under `parent` when given.
GameObject& createUiObject(World& world, std::string name, Transform* parent = nullptr);

} // namespace eng
