/*
 * Compares dial and throttle as fractions of their full range each late update, with isPointerDown
 * deciding which one leads.
 */
#include "content/behaviours/DialThrottle.h"

#include <cmath>

#include "engine/ui/Slider.h"
#include "game/flight/RadialSlider.h"

namespace content {

void DialThrottle::lateUpdate() {
    auto* d = dial.get();
    auto* t = throttle.get();
    if (!d || !t) return;
    // Differences this small are ignored, so rounding does not make them keep correcting each
    // other.
    constexpr float same = 1e-4f;
    const float dialValue = d->angle / game::RadialSlider::FullArc;
    if (d->isPointerDown) {
        if (std::abs(dialValue - t->normalizedValue()) > same)
            t->setValue(t->minValue() + dialValue * (t->maxValue() - t->minValue()));
    } else if (std::abs(dialValue - t->normalizedValue()) > same) {
        d->showValue(t->normalizedValue());
    }
}

} // namespace content
