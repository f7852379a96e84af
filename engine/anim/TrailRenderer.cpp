#include "engine/anim/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void TrailRenderer::clear() {
    points_.clear();
    data_.positions.clear();
}

// A re-shown object (a reused missile) must not draw a streak from where it was last seen.
void TrailRenderer::onEnable() {
    clear();
}

void TrailRenderer::record(double now) {
    const Vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::expire(double now) {
    while (!points_.empty() && now - points_.front().born > static_cast<double>(time))
        points_.pop_front();
}

void TrailRenderer::rebuild() {
    data_.positions.clear();
    if (emitting) {
        // The head follows the object between recorded points.
        const Vec3 here = transform().position();
        if (points_.empty() || points_.back().position != here) data_.positions.push_back(here);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        data_.positions.push_back(it->position);
    if (data_.positions.size() < 2) data_.positions.clear(); // one point draws nothing
}

void TrailRenderer::lateUpdate() {
    const double now = Behaviour::time().time;
    if (emitting) record(now);
    expire(now);
    rebuild();
}

const LineData& TrailRenderer::data() const {
    data_.useWorldSpace = true;
    copyLineStyle(*this, data_);
    return data_;
}

} // namespace eng
