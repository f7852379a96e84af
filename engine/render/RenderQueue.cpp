#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

#include <glm/gtx/norm.hpp>

namespace eng {

bool sameMaterial(const Material& a, const Material& b) {
    return a.color == b.color && a.texture == b.texture && a.lit == b.lit && a.blend == b.blend &&
           a.fog == b.fog && a.shininess == b.shininess && a.emission == b.emission &&
           a.decal == b.decal;
}

void RenderQueue::clear() {
    opaque.clear();
    transparent.clear();
    models.clear();
}

namespace {
bool sameLook(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && sameMaterial(*a.material, *b.material);
}
} // namespace

void RenderQueue::build(const std::vector<DrawItem>& items, const Vec3& eye) {
    clear();
    // Opaque: group by mesh first (cheap pointer key), then by equal material.
    std::vector<std::vector<const DrawItem*>> groups;
    // Holds positions in groups rather than pointers, because groups moves its elements as it
    // grows.
    std::unordered_map<const Mesh*, std::vector<std::size_t>> groupsOfMesh;
    std::vector<const DrawItem*> seeThrough;
    for (const DrawItem& it : items) {
        if (!it.mesh || !it.material) continue;
        if (it.material->blend != BlendMode::Opaque) {
            seeThrough.push_back(&it);
            continue;
        }
        auto& candidates = groupsOfMesh[it.mesh];
        auto match = std::find_if(candidates.begin(), candidates.end(), [&](std::size_t g) {
            return sameMaterial(*groups[g].front()->material, *it.material);
        });
        if (match != candidates.end()) {
            groups[*match].push_back(&it);
        } else {
            candidates.push_back(groups.size());
            groups.push_back({&it});
        }
    }
    std::vector<float> nearest(groups.size(), std::numeric_limits<float>::max());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const DrawItem* it : groups[g])
            nearest[g] = std::min(nearest[g], it->distance);
    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) {
                         // Order outranks distance: a group of order 1 at distance 5 draws after
                         // one of order 0 at distance 900.
                         const int oa = groups[a].front()->order, ob = groups[b].front()->order;
                         return oa != ob ? oa < ob : nearest[a] < nearest[b];
                     });
    for (std::size_t gi : order) {
        const auto& g = groups[gi];
        // The start is the size of models before this group's matrices are added: groups of 3 and
        // 2 items start at 0 and 3.
        DrawBatch b{g.front()->mesh, g.front()->material, static_cast<std::uint32_t>(models.size()),
                    static_cast<std::uint32_t>(g.size())};
        for (const DrawItem* it : g)
            models.push_back(it->model);
        opaque.push_back(b);
    }

    // See-through: far to near by the distance of each object's origin.
    auto distance2 = [&](const DrawItem* it) { return glm::length2(Vec3(it->model[3]) - eye); };
    // Squared distances sort the same way as real ones and spare the square roots.
    std::stable_sort(
        seeThrough.begin(), seeThrough.end(),
        [&](const DrawItem* a, const DrawItem* b) { return distance2(a) > distance2(b); });
    const DrawItem* previous = nullptr;
    for (const DrawItem* it : seeThrough) {
        // Only the item just before may absorb this one. A, B, A from far to near stays three
        // batches, since joining both A would draw one of them out of order.
        if (previous && sameLook(*previous, *it)) {
            ++transparent.back().instanceCount;
        } else {
            transparent.push_back(
                {it->mesh, it->material, static_cast<std::uint32_t>(models.size()), 1});
        }
        models.push_back(it->model);
        previous = it;
    }
}

} // namespace eng
