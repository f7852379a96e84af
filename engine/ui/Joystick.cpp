/*
 * Turns one pointer's press and drags into a stick deflection. The press claims the stick by
 * storing the pointer's id and source, and later events count only when both match. Positions
 * become an offset over the radius, and set alone stores the value, moves the knob and writes the
 * axes.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace eng {

float Joystick::effectiveRadius() const {
    if (radius > 0) return radius;
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt) return 0;
    const Vec4 r = rt->rect();
    return std::min(r.z, r.w) / 2;
}

void Joystick::onPointerDown(const PointerEventData& e) {
    // One finger steers; a second finger on the stick is ignored until the first lets go.
    if (held_) return;
    held_ = true;
    pointerId_ = e.pointerId;
    source_ = e.source;
    moveTo(e.position);
}

void Joystick::onDrag(const PointerEventData& e) {
    if (held_ && e.pointerId == pointerId_ && e.source == source_) moveTo(e.position);
}

void Joystick::onPointerUp(const PointerEventData& e) {
    if (!held_ || e.pointerId != pointerId_ || e.source != source_) return;
    held_ = false;
    set({0, 0});
}

void Joystick::onDisable() {
    held_ = false;
    set({0, 0});
}

void Joystick::moveTo(const Vec2& screenPoint) {
    const RectTransform* rt = getComponent<RectTransform>();
    const float r = effectiveRadius();
    Vec2 local;
    // The radius is a divisor below, so zero must stop here; the last value then stays.
    if (!rt || r <= 0 || !screenPointToLocalPointInRectangle(*rt, screenPoint, local)) return;
    const Vec4 rect = rt->rect();
    Vec2 offset = local - Vec2(rect.x + rect.z / 2, rect.y + rect.w / 2);
    const float len = glm::length(offset);
    // Shortens the offset without turning it: (60, 80) with radius 50 becomes (30, 40), giving
    // (0.6, 0.8).
    if (len > r) offset *= r / len;
    set(offset / r);
}

void Joystick::set(const Vec2& v) {
    value_ = v;
    if (RectTransform* k = knob.get()) k->setAnchoredPosition(v * effectiveRadius());
    if (!attached()) return;
    if (Input* input = Input::of(world())) {
        input->setVirtualAxis(horizontalAxis, v.x);
        input->setVirtualAxis(verticalAxis, v.y);
    }
}

} // namespace eng
