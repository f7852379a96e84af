#include "engine/anim/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void TrailRenderer::clear() {
    points_.clear();
    data_.positions.clear();
    stale_ = false;
}

// A re-shown object (a reused missile) must not draw a streak from where it was last seen.
void TrailRenderer::onEnable() {
    clear();
}

void TrailRenderer::record(const Vec3& here, double now) {
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::expire(double now) {
    auto alive = points_.begin();
    while (alive != points_.end() && now - alive->born > static_cast<double>(time)) ++alive;
    points_.erase(points_.begin(), alive);
}

void TrailRenderer::rebuild() const {
    stale_ = false;
    data_.positions.clear();
    if (headShown_) data_.positions.push_back(head_);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        data_.positions.push_back(it->position);
    if (data_.positions.size() < 2) data_.positions.clear(); // one point draws nothing
}

// The line itself is only put together when it is drawn: a headless run never does.
void TrailRenderer::lateUpdate() {
    const double now = Behaviour::time().time;
    const Vec3 here = transform().position();
    if (emitting) record(here, now);
    expire(now);
    // The head follows the object between recorded points.
    head_ = here;
    headShown_ = emitting && (points_.empty() || points_.back().position != here);
    stale_ = true;
}

const LineData& TrailRenderer::data() const {
    if (stale_) rebuild();
    data_.useWorldSpace = true;
    copyLineStyle(*this, data_);
    return data_;
}

} // namespace eng
