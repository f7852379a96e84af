#pragma once
// Draws a mesh with a material at its object's transform.

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    Material material;
    bool enabled = true;
    bool castShadows = true;
};

} // namespace eng
