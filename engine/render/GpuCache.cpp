#include "engine/render/GpuCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

namespace {
// Copied to the GPU byte for byte, so the members must stay plain floats whose counts match the 3,
// 3, 4 and 2 that upload() declares.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
};

// An expired source locks to null and counts as different, even when the new object sits at the
// old one's address, which a comparison of map keys alone would miss.
template <class T> bool sameSource(const std::weak_ptr<const T>& w, const T* p) {
    auto s = w.lock();
    return s && s.get() == p;
}

// Without normals the mesh is drawn faceted: every triangle gets its own three corners.
std::vector<Vertex> flatVertices(const Mesh& m, std::vector<std::uint32_t>& indices) {
    std::vector<Vertex> out;
    out.reserve(m.indices.size());
    // upload() passes the vector it has just moved from, whose contents are unspecified, so it is
    // emptied before it is filled again.
    indices.clear();
    // Leftover indices that form no whole triangle are ignored: with 7 indices, i takes 0 and 3
    // and the seventh is skipped.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const std::uint32_t t[3] = {m.indices[i], m.indices[i + 1], m.indices[i + 2]};
        const Vec3 n = math::normalizeSafe(glm::cross(m.positions[t[1]] - m.positions[t[0]],
                                                      m.positions[t[2]] - m.positions[t[0]]));
        // Corners are not shared, so the new indices just count upwards: a quad of two triangles
        // becomes six vertices instead of four.
        for (std::uint32_t k : t) {
            indices.push_back(static_cast<std::uint32_t>(out.size()));
            out.push_back({m.positions[k], n, m.colors.empty() ? Color{} : m.colors[k],
                           m.uvs.empty() ? Vec2(0.0f) : m.uvs[k]});
        }
    }
    return out;
}

// Keeps one vertex per position, so the mesh's own indices stay valid. There must be one normal
// per position, and colors and uvs must match in number or be empty; upload() sees to that before
// calling.
std::vector<Vertex> sharedVertices(const Mesh& m) {
    std::vector<Vertex> out(m.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {m.positions[i], m.normals[i], m.colors.empty() ? Color{} : m.colors[i],
                  m.uvs.empty() ? Vec2(0.0f) : m.uvs[i]};
    return out;
}

// Records the buffer now bound to GL_ARRAY_BUFFER in the VAO now bound, so both bindings must be
// made before the call.
void attribute(GLuint loc, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Drops indices that point past the `n` vertices uploaded, so a half-edited mesh cannot make
// the driver read out of bounds.
std::vector<std::uint32_t> checkedIndices(const Mesh& m, std::size_t n) {
    std::vector<std::uint32_t> out;
    out.reserve(m.indices.size());
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        if (m.indices[i] < n && m.indices[i + 1] < n && m.indices[i + 2] < n)
            out.insert(out.end(), m.indices.begin() + static_cast<std::ptrdiff_t>(i),
                       m.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    return out;
}
} // namespace

// The single white texel stands in for a null or incomplete texture: multiplying by it changes
// nothing, so untextured surfaces need no special case when binding. The renderer also compares
// against its name to recognise them.
GpuCache::GpuCache() {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    clear();
    // The white texture is in neither map, so clear() does not reach it.
    glDeleteTextures(1, &white_);
}

const GpuMesh& GpuCache::mesh(const MeshPtr& m, GLuint instanceBuffer) {
    GpuMesh& g = meshes_[m.get()];
    // A mesh drawn faceted has a vertex per corner, so new indices mean new vertices too; so
    // do vertices that were added without a new version.
    const bool released = m->positions.empty() && m->releasedVertices > 0;
    const bool keepsVertices = (released || m->normals.size() == m->positions.size()) &&
                               g.positions == m->vertexCount();
    if (!g.vao || g.version != m->version || !sameSource(g.source, m.get()) ||
        (!keepsVertices && g.indicesVersion != m->indicesVersion)) {
        if (released && m->refill) m->refill(*m);
        upload(*m, g, instanceBuffer);
        g.version = m->version;
        g.indicesVersion = m->indicesVersion;
        g.source = m;
    } else if (g.indicesVersion != m->indicesVersion) {
        uploadIndices(*m, g);
        g.indicesVersion = m->indicesVersion;
    }
    if (m->refill && !m->positions.empty() && m->normals.size() == m->positions.size())
        m->releaseVertices();
    return g;
}

// New triangles over the vertices already uploaded.
void GpuCache::uploadIndices(const Mesh& m, GpuMesh& g) {
    const std::vector<std::uint32_t> indices = checkedIndices(m, g.positions);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(indices.size());
}

void GpuCache::upload(const Mesh& m, GpuMesh& g, GLuint instanceBuffer) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
    }
    std::vector<std::uint32_t> indices = checkedIndices(m, m.positions.size());
    const bool flat = m.normals.size() != m.positions.size();
    std::vector<Vertex> vertices;
    if (flat) {
        Mesh valid;
        valid.positions = m.positions;
        valid.colors = m.colors.size() == m.positions.size() ? m.colors : std::vector<Color>{};
        valid.uvs = m.uvs.size() == m.positions.size() ? m.uvs : std::vector<Vec2>{};
        valid.indices = std::move(indices);
        vertices = flatVertices(valid, indices);
    } else {
        Mesh valid = m;
        if (valid.colors.size() != valid.positions.size()) valid.colors.clear();
        if (valid.uvs.size() != valid.positions.size()) valid.uvs.clear();
        vertices = sharedVertices(valid);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    attribute(0, 3, stride, offsetof(Vertex, position));
    attribute(1, 3, stride, offsetof(Vertex, normal));
    attribute(2, 4, stride, offsetof(Vertex, color));
    attribute(3, 2, stride, offsetof(Vertex, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Model matrix columns at 4..7, one per instance; the renderer points them at each batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint c = 0; c < 4; ++c) {
        attribute(4 + c, 4, sizeof(Mat4), c * sizeof(Vec4));
        glVertexAttribDivisor(4 + c, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(indices.size());
    g.positions = m.positions.size();
}

GLuint GpuCache::texture(const std::shared_ptr<const Texture>& t) {
    if (!t || !t->complete()) return white_;
    GpuTexture& g = textures_[t.get()];
    // An upload leaves its texture bound to the active unit, so callers bind the returned name
    // themselves afterwards.
    if (!g.id || g.version != t->version || !sameSource(g.source, t.get())) {
        upload(*t, g);
        g.version = t->version;
        g.source = t;
    }
    return g.id;
}

namespace {
// A one-byte texture as the driver gets it: white, its byte as alpha. A texture of another
// format would cost every program that samples it a second compiled variant on a software
// rasteriser (tens of milliseconds the first time it is drawn, and their memory).
std::vector<std::uint8_t> whiteWithAlpha(const std::vector<std::uint8_t>& coverage) {
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    return rgba;
}

// The next smaller level of a w x h image of `channels` bytes a texel: every texel the rounded
// mean of the (up to) four it covers.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& above, int w, int h,
                                 int channels) {
    const auto c = static_cast<std::size_t>(channels);
    const int lw = std::max(1, w / 2), lh = std::max(1, h / 2);
    std::vector<std::uint8_t> level(static_cast<std::size_t>(lw * lh) * c);
    // Where a row and a texel of the level above start; the last ones stand in past its edge.
    const auto row = [&](int y) {
        return above.data() +
               static_cast<std::size_t>(std::min(y, h - 1)) * static_cast<std::size_t>(w) * c;
    };
    const auto column = [&](int x) { return static_cast<std::size_t>(std::min(x, w - 1)) * c; };
    std::uint8_t* out = level.data();
    for (int y = 0; y < lh; ++y) {
        const std::uint8_t* row0 = row(2 * y);
        const std::uint8_t* row1 = row(2 * y + 1);
        for (int x = 0; x < lw; ++x) {
            const std::size_t x0 = column(2 * x), x1 = column(2 * x + 1);
            for (std::size_t k = 0; k < c; ++k)
                *out++ = static_cast<std::uint8_t>(
                    (unsigned(row0[x0 + k]) + row0[x1 + k] + row1[x0 + k] + row1[x1 + k] + 2) / 4);
        }
    }
    return level;
}

// Each smaller level from the one above. A coverage texture is averaged in its one byte and
// only then widened: the white it is widened with averages to itself.
void uploadSmallerLevels(const Texture& t) {
    const bool coverage = t.format == TextureFormat::Coverage;
    const int channels = coverage ? 1 : 4;
    const std::vector<std::uint8_t>* above = &t.rgba;
    std::vector<std::uint8_t> level;
    int w = t.width, h = t.height;
    for (GLint n = 1; w > 1 || h > 1; ++n) {
        level = halved(*above, w, h, channels);
        above = &level;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        const std::vector<std::uint8_t> widened =
            coverage ? whiteWithAlpha(level) : std::vector<std::uint8_t>{};
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     coverage ? widened.data() : level.data());
    }
}
} // namespace

void GpuCache::upload(const Texture& t, GpuTexture& g) {
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    // The filters and the level count come before the texels: the driver sets storage aside
    // for what they ask. Given after them, a smoothed texture's first level would be set aside
    // alone, each smaller one apart from it, and all of them copied into one piece at its first
    // draw.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t.filterLinear ? 1000 : 0);
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    t.filterLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.filterLinear ? GL_LINEAR : GL_NEAREST);
    std::vector<std::uint8_t> expanded;
    if (t.format == TextureFormat::Coverage) expanded = whiteWithAlpha(t.rgba);
    const std::vector<std::uint8_t>& rgba = expanded.empty() ? t.rgba : expanded;
    // Rows are stored top first; texture coordinate v = 0 is the top row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    // Only a smoothed texture reads its smaller levels. They are averaged here rather than by
    // the driver, which on a software rasteriser first compiles a program to do it.
    if (t.filterLinear) uploadSmallerLevels(t);
}

void GpuCache::sweep() {
    drop(false);
}

void GpuCache::clear() {
    drop(true);
}

// The GL names are deleted inside the predicate because the entry holding them is erased as soon
// as it returns true.
void GpuCache::drop(bool everything) {
    std::erase_if(meshes_, [everything](auto& kv) {
        if (!everything && !kv.second.source.expired()) return false;
        glDeleteVertexArrays(1, &kv.second.vao);
        glDeleteBuffers(1, &kv.second.vertexBuffer);
        glDeleteBuffers(1, &kv.second.indexBuffer);
        return true;
    });
    std::erase_if(textures_, [everything](auto& kv) {
        if (!everything && !kv.second.source.expired()) return false;
        glDeleteTextures(1, &kv.second.id);
        return true;
    });
}

} // namespace eng
