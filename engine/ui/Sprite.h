#pragma once
// A picture for UI images: a texture, the part of it to show and, for sliced drawing, the
// border widths that must not stretch.

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct Sprite {
    TexturePtr texture;    // null: a plain colour
    Vec4 uv{0, 0, 1, 1};   // (u0, v0, u1, v1), v0 at the top row
    Vec4 border{0, 0, 0, 0}; // left, bottom, right, top, in texture pixels

    explicit operator bool() const { return texture != nullptr; }
    // Size of the shown part in texture pixels.
    Vec2 pixelSize() const;
};

} // namespace eng
