#pragma once
// GL copies of meshes and textures, uploaded on first use and again when their version
// changes. Each entry remembers its source weakly: a copy whose source is gone is dropped by
// sweep(), and a new mesh that happens to reuse a freed address is never mistaken for it.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::uint64_t indicesVersion = 0;
    std::size_t positions = 0; // of the source when its vertices were uploaded
    std::weak_ptr<const Mesh> source;
};

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // The uploaded mesh; its VAO takes per-instance model matrices from `instanceBuffer`. A
    // mesh with `refill` set is refilled before its vertices are uploaded, and left without
    // them after.
    const GpuMesh& mesh(const MeshPtr& m, GLuint instanceBuffer);
    GLuint texture(const std::shared_ptr<const Texture>& t); // null: plain white
    // Frees the copies of meshes and textures that no longer exist.
    void sweep();
    // Frees every copy; what is still drawn is uploaded again when it is next used.
    void clear();
    std::size_t size() const { return meshes_.size() + textures_.size(); }

private:
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    void upload(const Mesh& m, GpuMesh& g, GLuint instanceBuffer);
    void uploadIndices(const Mesh& m, GpuMesh& g);
    void upload(const Texture& t, GpuTexture& g);
    void drop(bool everything);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    GLuint white_ = 0;
};

} // namespace eng
