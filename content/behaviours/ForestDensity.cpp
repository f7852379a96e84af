#include "content/behaviours/ForestDensity.h"

#include <cmath>
#include <memory>

#include "content/meshes/MeshBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "game/state/GraphicsOptions.h"

namespace content {

bool ForestDensity::stands(int index, float density) {
    if (density >= 1.0f) return true;
    // The golden-ratio sequence spreads any share of the planting order evenly over it, so
    // the trees left standing are scattered as widely as the full forest.
    const double rank = std::fmod(static_cast<double>(index) * 0.6180339887498949, 1.0);
    return rank < static_cast<double>(density);
}

void ForestDensity::start() {
    setDensity(game::readGraphicsOptions(world().settings()).treeDensity);
}

void ForestDensity::setDensity(float density) {
    if (density == density_) return;
    density_ = density;
    for (std::size_t i = 0; i < trees.size(); ++i)
        if (eng::GameObject* tree = trees[i].object.get())
            tree->setActive(stands(static_cast<int>(i), density));
    rebuildCollider();
}

int ForestDensity::standing() const {
    int n = 0;
    for (const Tree& t : trees)
        if (t.object && t.object->activeSelf()) ++n;
    return n;
}

void ForestDensity::rebuildCollider() {
    auto* collider = getComponent<eng::MeshCollider>();
    if (!collider) return;
    MeshBuilder hitBoxes("forest hit boxes");
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const Tree& t = trees[i];
        if (t.object && stands(static_cast<int>(i), density_) &&
            t.kind >= 0 && static_cast<std::size_t>(t.kind) < boxes.size())
            hitBoxes.append(boxes[static_cast<std::size_t>(t.kind)], t.place);
    }
    collider->mesh = std::make_shared<eng::Mesh>(trianglesOnly(hitBoxes.take()));
    // An empty forest has nothing to collide with.
    collider->setEnabled(!collider->mesh->indices.empty());
    collider->refresh();
}

} // namespace content
