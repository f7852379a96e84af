/*
 * Keeps scenes in registration order, so a scene's place in the vector is its build index. find
 * and byIndex return null when nothing matches; their pointers may dangle after a later add.
 */
#include "engine/core/SceneRegistry.h"

#include <stdexcept>

namespace eng {

int SceneRegistry::add(std::string name, SceneBuilder build) {
    if (find(name)) throw std::logic_error("scene registered twice: " + name);
    int index = count();
    scenes_.push_back(SceneInfo{std::move(name), index, std::move(build)});
    return index;
}

const SceneInfo* SceneRegistry::find(std::string_view name) const {
    for (auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneInfo* SceneRegistry::byIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= count()) return nullptr;
    return &scenes_[static_cast<std::size_t>(buildIndex)];
}

} // namespace eng
