#pragma once
// Draws a mesh with a material at its object's transform.

#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    // Looked up every frame: the World keeps a list of them.
    using WorldIndexKey = MeshRenderer;
    // A coarser stand-in drawn when the object is at least `distance` from the camera.
    struct Lod {
        float distance = 0.0f;
        MeshPtr mesh;
    };
    // One camera's view, in the mesh's own space (distances in its units), for the length of
    // the call.
    struct View {
        Vec3 eye{0.0f};
        const Frustum* frustum = nullptr;
        float detailScale = 1.0f; // stand-in distances are multiplied by this
        // Nothing wholly farther than this from the eye shows (it is lost in the fog).
        float farthest = std::numeric_limits<float>::infinity();
    };

    MeshPtr mesh;
    Material material;
    bool enabled = true;
    bool castShadows = true;
    // Opaque meshes draw in rising order, nearest first within one order. Large surfaces that
    // everything else stands on or in front of (ground, then sea) go after the rest, so the
    // depth test skips the parts of them that are hidden.
    int drawOrder = 0;
    static constexpr int kGroundOrder = 1;
    static constexpr int kSeaOrder = 2;
    // Nearest first. The renderer takes the last one the camera is far enough away for, else
    // `mesh`; culling always uses the bounds of `mesh`, so a stand-in must fit inside them.
    std::vector<Lod> lods;
    // For a large mesh that picks its own triangles per view (a terrain): called for every
    // camera that sees the bounds of `mesh`, it returns what to draw instead (null or empty:
    // nothing). `lods` are then not used; `mesh` still gives the bounds.
    std::function<MeshPtr(const View&)> perView;

    // The mesh to draw seen from `distance` (from the camera to the centre of `mesh`).
    const MeshPtr& meshAt(float distance) const {
        const MeshPtr* pick = &mesh;
        for (const Lod& l : lods)
            if (distance >= l.distance && l.mesh && !l.mesh->indices.empty()) pick = &l.mesh;
        return *pick;
    }
};

} // namespace eng
