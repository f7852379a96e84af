#pragma once
// Pointer events of the UI: the mouse, every finger and injected pointers. Any component can
// receive them by also deriving from PointerHandler; the event system finds the top-most
// raycast-target graphic under a pointer and delivers to the handlers on it and its parents.

#include "engine/math/Math.h"

namespace eng {

class RectTransform;

enum class PointerSource { Mouse, Touch, Injected };

struct PointerEventData {
    PointerSource source = PointerSource::Mouse;
    int pointerId = 0;       // finger id for touches, the caller's id for injected pointers
    Vec2 position;           // screen pixels, origin bottom-left
    Vec2 delta;              // movement since the previous frame, screen pixels
    Vec2 pressPosition;      // where the press began
    int clickCount = 0;
    RectTransform* hovered = nullptr; // the graphic hit under the pointer, if any
};

// Delivery rules:
//  - enter / exit go to every handler on the path from the hit graphic up to its canvas;
//  - down goes to the nearest handler on that path, which then owns the press: it gets drag
//    while the pointer moves, up when it is released (wherever that is), and click when the
//    release happens over it again.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerEnter(const PointerEventData&) {}
    virtual void onPointerExit(const PointerEventData&) {}
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
};

} // namespace eng
