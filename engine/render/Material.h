#pragma once
// How a mesh surface looks.

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace eng {

enum class BlendMode { Opaque, Alpha, Additive };

struct Material {
    Color color{1, 1, 1, 1}; // multiplies the vertex colours and the texture
    TexturePtr texture;      // null: plain colour
    bool lit = true;         // false: no sun or ambient shading
    BlendMode blend = BlendMode::Opaque;
    bool fog = true;
    float shininess = 0.2f; // 0 matte ... 1 glossy (specular from the sun)
    Color emission{0, 0, 0, 0};
    // Paint on a surface a few centimetres under it (runway markings): drawn pulled toward the
    // eye in depth, so from afar the two do not fight for the same pixels.
    bool decal = false;
};

} // namespace eng
