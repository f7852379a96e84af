#pragma once
// The root of a screen-space UI: its elements are laid out in canvas units and scaled to the
// window. In ScaleWithScreenSize mode a 1920x1080 reference layout keeps its proportions on
// any window: the scale blends (in log space) between width and height ratios, or (Expand)
// takes the smaller of them, so the whole reference layout shows on any window and the canvas
// only ever grows past it.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class GameObject;
class Transform;
class World;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    // Looked up every frame: the World keeps a list of them.
    using WorldIndexKey = Canvas;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // With MatchWidthOrHeight: 0 follows the width ratio, 1 the height ratio.
    float matchWidthOrHeight = 0.0f;
    // The scale in ConstantPixelSize mode.
    float scaleFactor = 1.0f;
    // A further factor over either mode's scale (a player's larger or smaller HUD): the
    // widgets grow by it and the canvas, counted in its own units, shrinks by it.
    float extraScale = 1.0f;
    // Canvases draw in ascending order; equal orders keep creation order.
    int sortOrder = 0;

    // Canvas units to screen pixels for a window of w x h pixels.
    float scaleFor(int w, int h) const;
    // The same for the World's current screen.
    float scale() const;
    // The canvas's size in canvas units.
    Vec2 size() const;

private:
    float modeScale(int w, int h) const;
};

// Lets the event system hit-test the graphics of the canvas it sits on; a canvas without one
// shows its widgets but ignores pointers.
class GraphicRaycaster : public Component {
public:
    // Graphics whose raycastTarget is off are never hit; nothing else to configure.
};

// A root object with a RectTransform, a Canvas and a GraphicRaycaster.
Canvas& createCanvas(World& world, std::string name = "Canvas", Transform* parent = nullptr);

} // namespace eng
