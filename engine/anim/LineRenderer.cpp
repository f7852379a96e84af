/*
 * Keeps the points of a line in data_ and hands them to the renderer together with its look. Style
 * fields are edited on the component itself and copied into data_ when data() is called, so a
 * change to them shows at the next read.
 */
#include "engine/anim/LineRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void LineRenderer::setPositionCount(int n) {
    // Clamped before the cast: a negative count would turn into a huge unsigned size.
    data_.positions.resize(static_cast<std::size_t>(std::max(n, 0)), Vec3{0.0f});
}

void LineRenderer::setPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        log::warning("line renderer of " + (attached() ? gameObject().name() : std::string("?")) +
                     ": point " + std::to_string(index) + " is outside its " +
                     std::to_string(positionCount()) + " points");
        return;
    }
    data_.positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    // A bad index reads as the origin, without the warning setPosition logs.
    if (index < 0 || index >= positionCount()) return Vec3{0.0f};
    return data_.positions[static_cast<std::size_t>(index)];
}

void LineRenderer::setPositions(std::vector<Vec3> points) {
    data_.positions = std::move(points);
}

const LineData& LineRenderer::data() const {
    data_.useWorldSpace = useWorldSpace;
    copyLineStyle(*this, data_);
    return data_;
}

} // namespace eng
