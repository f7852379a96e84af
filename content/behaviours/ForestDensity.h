#pragma once
// Thins a forest to the player's tree density: a share of its trees stands, spread evenly over
// the whole forest, and the forest's one collider holds only the trees that stand, so a jet
// never crashes into a tree it cannot see. The full forest is the default; a change shows at
// once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace content {

class ForestDensity : public eng::Behaviour {
public:
    struct Tree {
        eng::Handle<eng::GameObject> object;
        eng::Mat4 place{1.0f}; // where its hit box goes, in the forest's space
        int kind = 0;          // which of `boxes` it takes
    };
    std::vector<Tree> trees;       // in planting order
    std::vector<eng::Mesh> boxes;  // one hit box per kind of tree

    void start() override;
    // 1 plants every tree, 0 none; in between the share is rounded to whole trees.
    void setDensity(float density);
    float density() const { return density_; }
    int standing() const;

    // Whether the tree planted `index`-th stands at `density`: the trees that stand at a lower
    // density also stand at every higher one.
    static bool stands(int index, float density);

private:
    void rebuildCollider();
    float density_ = 1.0f; // as planted
};

} // namespace content
