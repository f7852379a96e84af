#pragma once
// Draws a voice trace's recent heights as a row of dots in a HUD window: the newest at the
// right edge, each older one a step further left. The trace point itself moves and jumps in
// its own space out of sight; this only shows where it has been.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace content {

class TraceView : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> point;
    std::vector<eng::Handle<eng::RectTransform>> dots; // newest first
    float rightEdge = 0;     // where the newest dot sits, from the window's right edge
    float step = 4;          // pixels between two dots
    float pixelsPerUnit = 8; // the trace's height on the window

    void lateUpdate() override;

private:
    std::vector<float> heights_; // newest first
};

} // namespace content
