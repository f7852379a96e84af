/*
 * Builds each kind of tree as a single coloured mesh from a few overlapping cylinders and spheres,
 * rising from the origin along y.
 */
#include "content/meshes/Trees.h"

namespace content {

eng::Mesh buildTreeMesh(TreeKind kind) {
    MeshBuilder b("tree");
    const Color bark = rgb(92, 66, 44);
    switch (kind) {
    case TreeKind::Conifer:
        b.cylinder({0, 0, 0}, {0, 3.0f, 0}, 0.4f, 0.3f, 6, bark);
        // Each cone starts below the tip of the one beneath, so no gap shows: they span 2.2 to
        // 7.2, 4.6 to 8.8 and 7 to 11.
        b.cylinder({0, 2.2f, 0}, {0, 5.0f, 0}, 3.2f, 0.0f, 9, rgb(38, 82, 46));
        b.cylinder({0, 4.6f, 0}, {0, 4.2f, 0}, 2.5f, 0.0f, 9, rgb(44, 92, 50));
        b.cylinder({0, 7.0f, 0}, {0, 4.0f, 0}, 1.7f, 0.0f, 9, rgb(50, 102, 56));
        break;
    case TreeKind::Broadleaf:
        b.cylinder({0, 0, 0}, {0, 4.0f, 0}, 0.45f, 0.35f, 6, bark);
        // The crown's underside, 6.4 - 2.9 = 3.5, lies below the trunk's top at 4, so the two
        // join.
        b.sphere({0, 6.4f, 0}, {3.4f, 2.9f, 3.4f}, 5, 9, rgb(74, 122, 52));
        b.sphere({1.4f, 7.9f, 0.6f}, {2.0f, 1.8f, 2.0f}, 4, 8, rgb(86, 136, 58));
        b.sphere({-1.2f, 7.4f, -1.0f}, {1.9f, 1.7f, 1.9f}, 4, 8, rgb(66, 112, 48));
        break;
    case TreeKind::Poplar:
        b.cylinder({0, 0, 0}, {0, 2.5f, 0}, 0.35f, 0.3f, 6, bark);
        b.sphere({0, 7.0f, 0}, {1.8f, 5.2f, 1.8f}, 6, 8, rgb(82, 128, 56));
        break;
    }
    return b.take();
}

} // namespace content
