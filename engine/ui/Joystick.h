#pragma once
// The on-screen stick: a base (this object's rectangle) and a knob that follows the finger
// within `radius` of the base's centre. Its offset over the radius is written to the input
// layer's axes, so steering reads the stick like any other axis; releasing (or hiding) it
// recentres the knob and zeroes the axes. The knob should be a child anchored at the base's
// centre.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Joystick : public Behaviour, public PointerHandler {
public:
    Handle<RectTransform> knob;
    // Canvas units; 0 uses half the base's smaller side.
    float radius = 0;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    // The current deflection, each component -1..1 (the vector's length is at most 1).
    Vec2 value() const { return value_; }

    void onDisable() override;
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

private:
    void moveTo(const Vec2& screenPoint);
    void set(const Vec2& v);
    float effectiveRadius() const;
    Vec2 value_{0, 0};
    int pointerId_ = 0;
    PointerSource source_ = PointerSource::Mouse;
    bool held_ = false;
};

} // namespace eng
