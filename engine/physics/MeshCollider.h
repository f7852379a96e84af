#pragma once
// Static scenery from a triangle mesh (the same data the renderer draws). Both faces of every
// triangle collide.

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshCollider : public Collider {
public:
    MeshPtr mesh;

    BuiltShape buildShape(const Vec3& lossyScale) const override;
};

} // namespace eng
