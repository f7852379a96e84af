#include "content/meshes/TerrainSurface.h"

#include <algorithm>
#include <map>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "content/meshes/MeshBuilder.h"

namespace content {

namespace {

// Appends `part`'s vertices to `to`, and returns where they start.
std::uint32_t appendVertices(const eng::Mesh& part, eng::Mesh& to) {
    const auto base = static_cast<std::uint32_t>(to.positions.size());
    to.positions.insert(to.positions.end(), part.positions.begin(), part.positions.end());
    to.normals.insert(to.normals.end(), part.normals.begin(), part.normals.end());
    to.colors.insert(to.colors.end(), part.colors.begin(), part.colors.end());
    return base;
}

struct PositionHash {
    std::size_t operator()(const eng::Vec3& p) const {
        const std::hash<float> h;
        return h(p.x) ^ (h(p.y) * 31u) ^ (h(p.z) * 1000003u);
    }
};

// Every level of every chunk takes its vertices from one list: a sample of the field is the
// same vertex wherever it is used (the levels keep a subset of the samples, neighbours share
// their edges), and so is a skirt's foot on the levels of one chunk.
class SharedVertices {
public:
    explicit SharedVertices(eng::Mesh& to) : to_(to) {}
    std::uint32_t of(const eng::Mesh& part, std::uint32_t k) {
        const auto [it, added] =
            index_.try_emplace(part.positions[k], static_cast<std::uint32_t>(to_.positions.size()));
        if (added) {
            to_.positions.push_back(part.positions[k]);
            to_.normals.push_back(part.normals[k]);
            to_.colors.push_back(part.colors[k]);
        }
        return it->second;
    }

private:
    eng::Mesh& to_;
    std::unordered_map<eng::Vec3, std::uint32_t, PositionHash> index_;
};

} // namespace

TerrainSurface::TerrainSurface(const std::vector<TerrainChunk>& chunks, std::uint32_t widestOffset)
    : drawn_(std::make_shared<eng::Mesh>()), overview_(std::make_shared<eng::Mesh>()) {
    drawn_->name = overview_->name = "terrain";
    SharedVertices shared(*drawn_);
    std::map<std::pair<int, int>, int> at;
    for (std::size_t i = 0; i < chunks.size(); ++i)
        at[{chunks[i].cx, chunks[i].cz}] = static_cast<int>(i);
    for (const TerrainChunk& tc : chunks) {
        Chunk c;
        c.bounds = eng::boundingSphere(*tc.mesh);
        const std::pair<int, int> sides[4] = {
            {tc.cx, tc.cz - 1}, {tc.cx, tc.cz + 1}, {tc.cx - 1, tc.cz}, {tc.cx + 1, tc.cz}};
        for (std::size_t s = 0; s < 4; ++s)
            if (auto it = at.find(sides[s]); it != at.end()) c.neighbours[s] = it->second;
        std::vector<std::uint32_t> indices;
        for (std::size_t level = 0; level < tc.parts.size(); ++level) {
            const eng::Mesh& m = level == 0 ? *tc.mesh : *tc.lods[level - 1].mesh;
            if (level > 0) c.from.push_back(tc.lods[level - 1].distance);
            std::array<Range, 5> parts{};
            std::uint32_t next = 0;
            for (std::size_t p = 0; p < 5; ++p) {
                parts[p] = {static_cast<std::uint32_t>(indices.size()), tc.parts[level][p]};
                for (std::uint32_t k = 0; k < tc.parts[level][p]; ++k)
                    indices.push_back(shared.of(m, m.indices[next + k]));
                next += tc.parts[level][p];
            }
            c.parts.push_back(parts);
            if (level + 1 == tc.parts.size()) {
                const std::uint32_t o = appendVertices(m, *overview_);
                for (std::uint32_t k : m.indices)
                    overview_->indices.push_back(o + k);
            }
        }
        keep(c, indices, widestOffset);
        chunks_.push_back(std::move(c));
    }
    levels_.assign(chunks_.size(), -1);
    trimToSize(*drawn_);
    trimToSize(*overview_);
    near_.shrink_to_fit();
    far_.shrink_to_fit();
}

// A chunk's vertices lie close together in the shared list (its own samples, and its
// neighbours' along the edges it shares), so its indices mostly fit in 16 bits from the lowest.
void TerrainSurface::keep(Chunk& c, const std::vector<std::uint32_t>& indices,
                          std::uint32_t widestOffset) {
    if (indices.empty()) return;
    const auto [lo, hi] = std::minmax_element(indices.begin(), indices.end());
    c.whole = *hi - *lo >
              std::min<std::uint32_t>(widestOffset, std::numeric_limits<std::uint16_t>::max());
    c.base = c.whole ? 0 : *lo;
    const auto at = static_cast<std::uint32_t>(c.whole ? far_.size() : near_.size());
    for (auto& level : c.parts)
        for (Range& r : level)
            r.first += at;
    if (c.whole) {
        far_.insert(far_.end(), indices.begin(), indices.end());
        return;
    }
    for (std::uint32_t k : indices)
        near_.push_back(static_cast<std::uint16_t>(k - c.base));
}

void TerrainSurface::leaveVerticesToGpu(std::function<std::vector<TerrainChunk>()> chunks) {
    drawn_->refill = [chunks = std::move(chunks)](eng::Mesh& m) {
        TerrainSurface again(chunks());
        m.positions = std::move(again.drawn_->positions);
        m.normals = std::move(again.drawn_->normals);
        m.colors = std::move(again.drawn_->colors);
    };
}

// As a stand-in of a single mesh: the last level the eye is far enough from the chunk's
// centre for; -1 when the chunk is out of view or lost in the fog.
int TerrainSurface::levelFor(const Chunk& c, const eng::MeshRenderer::View& v) const {
    if (v.frustum && !v.frustum->intersects(c.bounds)) return -1;
    const float distance = glm::length(c.bounds.center - v.eye);
    if (distance - c.bounds.radius > v.farthest) return -1;
    int level = 0;
    for (std::size_t l = 0; l < c.from.size(); ++l)
        if (distance >= c.from[l] * v.detailScale) level = static_cast<int>(l) + 1;
    return level;
}

const eng::MeshPtr& TerrainSurface::view(const eng::MeshRenderer::View& v) {
    picked_.resize(chunks_.size());
    for (std::size_t i = 0; i < chunks_.size(); ++i)
        picked_[i] = levelFor(chunks_[i], v);
    // The order drawn goes stale as the eye moves on: renew it every half a chunk.
    const float stale = chunks_.empty() ? 0.0f : chunks_.front().bounds.radius * 0.5f;
    if (picked_ != levels_ || glm::length(v.eye - orderedFrom_) > stale) {
        levels_.swap(picked_);
        rebuild(v.eye);
    }
    return drawn_;
}

// Nearest chunks first, so the depth test spares the pixels of the ground they hide.
void TerrainSurface::rebuild(const eng::Vec3& eye) {
    orderedFrom_ = eye;
    order_.clear();
    for (std::size_t i = 0; i < chunks_.size(); ++i)
        if (levels_[i] >= 0) order_.push_back(i);
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return glm::length(chunks_[a].bounds.center - eye) <
               glm::length(chunks_[b].bounds.center - eye);
    });
    std::vector<std::uint32_t>& out = drawn_->indices;
    out.clear();
    auto append = [&](const Chunk& c, const Range& r) {
        if (c.whole) {
            out.insert(out.end(), far_.begin() + r.first, far_.begin() + r.first + r.count);
            return;
        }
        for (std::uint32_t k = r.first; k < r.first + r.count; ++k)
            out.push_back(c.base + near_[k]);
    };
    for (std::size_t i : order_) {
        const int level = levels_[i];
        const Chunk& c = chunks_[i];
        const auto& parts = c.parts[static_cast<std::size_t>(level)];
        append(c, parts[0]);
        for (std::size_t s = 0; s < 4; ++s) {
            const int n = c.neighbours[s];
            if (n < 0 || levels_[static_cast<std::size_t>(n)] != level) append(c, parts[s + 1]);
        }
    }
    ++drawn_->indicesVersion;
}

} // namespace content
