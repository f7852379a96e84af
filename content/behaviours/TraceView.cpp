/*
 * Samples the point's height once per running frame and spreads the history over the dots, index 0
 * being the newest in both lists.
 */
#include "content/behaviours/TraceView.h"

#include "engine/core/Time.h"

namespace content {

void TraceView::lateUpdate() {
    // A paused game holds the trace as it was.
    if (!point || dots.empty() || time().deltaTime <= 0) return;
    heights_.insert(heights_.begin(), point->transform().position().y);
    if (heights_.size() > dots.size()) heights_.resize(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        eng::RectTransform* dot = dots[i].get();
        if (!dot) continue;
        // Until enough samples exist to fill the row, the remaining dots lie at height zero.
        const float h = i < heights_.size() ? heights_[i] : 0.0f;
        dot->setAnchoredPosition({rightEdge - step * static_cast<float>(i), h * pixelsPerUnit});
    }
}

} // namespace content
