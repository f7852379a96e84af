#pragma once
// The terrain's chunks drawn as one mesh: every level of every chunk sits in one vertex list,
// and each view draws, in one go, the level each chunk it can see wants from there. Where a
// chunk meets a neighbour drawn at another level, or not drawn, its skirt on that edge closes
// the gap; between two chunks at the same level the edges match exactly and no skirt is drawn.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "content/meshes/TerrainChunks.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace content {

class TerrainSurface {
public:
  // A chunk's indices are kept as 16-bit offsets when they span no more than `widestOffset`
  // (lowered only to check that both ways draw the same), else whole.
  explicit TerrainSurface(const std::vector<TerrainChunk>& chunks,
                          std::uint32_t widestOffset = std::numeric_limits<std::uint16_t>::max());

  // Every chunk at its coarsest level: the bounds of the whole ground, and what is drawn
  // where no view picks the detail.
  const eng::MeshPtr& overview() const { return overview_; }
  // The triangles to draw seen from `view`, nearest chunks first. The same mesh every time,
  // with new indices (and a new `indicesVersion`) only when the choice of chunks or levels
  // changed or the eye moved on by half a chunk.
  const eng::MeshPtr& view(const eng::MeshRenderer::View& view);
  // Leaves the vertices of what is drawn to the renderer (see eng::Mesh::refill): once they
  // are uploaded only the GPU keeps them, and should the renderer need them again they are
  // built anew from `chunks`, which must give the chunks this surface was made of.
  void leaveVerticesToGpu(std::function<std::vector<TerrainChunk>()> chunks);
  // Per chunk (in the order given), the level the last view drew it at; -1: not drawn.
  const std::vector<int>& levels() const { return levels_; }

private:
    struct Range {
        std::uint32_t first = 0, count = 0; // into near_ or far_
    };
    struct Chunk {
        eng::Sphere bounds;
        std::vector<float> from;                  // per stand-in, the distance it starts at
        std::vector<std::array<Range, 5>> parts;  // per level: ground, -z, +z, -x, +x skirts
        std::array<int, 4> neighbours{-1, -1, -1, -1}; // -z, +z, -x, +x; -1: none
        // Its indices are kept as offsets from `base` in near_, or, should they span more
        // than 16 bits can tell, whole in far_.
        std::uint32_t base = 0;
        bool whole = false;
    };
    int levelFor(const Chunk& c, const eng::MeshRenderer::View& view) const;
    void keep(Chunk& c, const std::vector<std::uint32_t>& indices, std::uint32_t widestOffset);
    void rebuild(const eng::Vec3& eye);

    std::vector<Chunk> chunks_;
    // Every level's indices, into the shared vertices, chunk after chunk.
    std::vector<std::uint16_t> near_;
    std::vector<std::uint32_t> far_;
    std::vector<int> levels_, picked_;
    std::vector<std::size_t> order_; // the chunks drawn, nearest first
    eng::Vec3 orderedFrom_{0.0f};
    eng::MeshPtr drawn_, overview_;
};

} // namespace content
