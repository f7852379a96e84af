/*
 * Copies a mesh's triangles, scaled, into buffers that Bullet reads in place and builds a static
 * triangle shape over them. Without a usable triangle the result has no shape, and
 * PhysicsWorld::rebuild puts an empty one in its place.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace eng {

namespace {
// The triangles, scaled, in the layout Bullet reads in place.
struct TriangleData {
    // The array points into both vectors and the shape points at the array, so none of them may
    // move or grow once the shape is made.
    std::vector<float> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};
} // namespace

BuiltShape MeshCollider::buildShape(const Vec3& lossyScale) const {
    BuiltShape s;
    s.concave = true;
    if (!mesh || mesh->triangleCount() == 0) return s;
    auto data = std::make_shared<TriangleData>();
    for (const Vec3& p : mesh->positions) {
        const Vec3 q = p * lossyScale;
        data->vertices.insert(data->vertices.end(), {q.x, q.y, q.z});
    }
    const std::size_t vertexCount = mesh->positions.size();
    // Whole triangles only: of 7 indices the last is left over. Skipping a triangle leaves the
    // vertices alone, so the other indices still fit.
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue; // broken triangle
        data->indices.insert(data->indices.end(),
                             {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
    }
    if (data->indices.empty()) {
        log::warning("mesh collider " + mesh->name + " has no valid triangles");
        return s;
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertexCount);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    data->array.addIndexedMesh(part, PHY_INTEGER);
    s.shape = std::make_unique<btBvhTriangleMeshShape>(&data->array, true);
    // Shares ownership of the buffers with whoever holds the shape.
    s.storage = data;
    return s;
}

} // namespace eng
