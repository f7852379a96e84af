#pragma once
// One finger on the screen as the input layer reports it for the current frame.

#include "engine/math/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    Vec2 position{0, 0};      // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition{0, 0}; // movement since the previous frame (zero when it began)
    float deltaTime = 0;      // real seconds since the previous report of this finger
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1; // 2 for the second quick tap at the same spot, and so on
};

// True while the finger is on the screen (not ended or cancelled).
inline bool isDown(TouchPhase p) {
    return p == TouchPhase::Began || p == TouchPhase::Moved || p == TouchPhase::Stationary;
}

} // namespace eng
