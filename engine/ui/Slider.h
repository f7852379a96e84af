#pragma once
// A value between min and max that the player drags: the throttle, loading bars. The fill
// rectangle grows from the start edge and the handle sits at the value; both are laid out
// inside their parent (the track). Pressing anywhere on the slider jumps the value there.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour, public PointerHandler {
public:
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to min..max (and rounded when wholeNumbers); raises onValueChanged on change.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // (value - min) / (max - min), 0 when the range is empty.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void awake() override;
    void start() override;
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;

private:
    void set(float v, bool notify);
    void updateVisuals();
    void dragTo(const Vec2& screenPoint);
    bool vertical() const;
    bool reversed() const;
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

} // namespace eng
