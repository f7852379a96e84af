#pragma once
// The sun: a directional light shining along its object's +z. The first enabled one in the
// scene lights it; without one the renderer's own sun settings apply.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Light : public Component {
public:
    // Looked up every frame: the World keeps a list of them.
    using WorldIndexKey = Light;
    bool enabled = true;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
};

} // namespace eng
