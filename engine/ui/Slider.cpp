/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Changes from
 * code, from a new range and from the pointer all end in set, which limits the value, stores it,
 * lays out the parts and then notifies. Pointer input becomes a fraction of the track first, so
 * dragging obeys the same limits.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

void Slider::setMinValue(float v) {
    // Passing the current value through set pulls it into the new range: 0 in 0..10 becomes 3 when
    // the minimum rises to 3, and listeners hear of it.
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::set(float v, bool notify) {
    // std::clamp needs its low bound first, so the ends are sorted in case min is above max.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    updateVisuals();
    // Runs after the value is stored, so a listener that sets the same value again finds no change
    // and does not recurse.
    if (changed && notify) onValueChanged.invoke(value_);
}

bool Slider::vertical() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::awake() { updateVisuals(); }
// Builders may assign the fill and handle after the slider was added.
void Slider::start() { updateVisuals(); }

// The fill spans from the start edge to the value; the handle's anchors sit at the value.
void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        // A reversed fill starts at the far edge: at t = 0.25 it covers 0.75 to 1.
        if (reversed())
            fill->anchorMin[axis] = 1 - t;
        else
            fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed() ? 1 - t : t;
    }
}

void Slider::onPointerDown(const PointerEventData& e) { dragTo(e.position); }
void Slider::onDrag(const PointerEventData& e) { dragTo(e.position); }

// The value follows the pointer along the track: the handle's parent, else the fill's parent,
// else the slider itself.
void Slider::dragTo(const Vec2& screenPoint) {
    if (!interactable) return;
    const RectTransform* track = getComponent<RectTransform>();
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part && part->transform().parent())
            if (auto* p = part->transform().parent()->gameObject().getComponent<RectTransform>()) {
                track = p;
                break;
            }
    Vec2 local;
    if (!track || !screenPointToLocalPointInRectangle(*track, screenPoint, local)) return;
    const Vec4 r = track->rect();
    const int axis = vertical() ? 1 : 0;
    const float length = axis ? r.w : r.z;
    if (length <= 0) return;
    // Local coordinates start at the pivot, so the rectangle's edge is subtracted: a 200 wide
    // track with a central pivot starts at -100, and a pointer at 50 gives 0.75.
    const float t = (local[axis] - (axis ? r.y : r.x)) / length;
    setNormalizedValue(reversed() ? 1 - t : t);
}

} // namespace eng
