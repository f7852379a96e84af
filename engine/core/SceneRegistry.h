#pragma once
// Scenes are functions that build their objects, registered by name; the order of
// registration is the build index.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

using SceneBuilder = std::function<void(World&)>;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    SceneBuilder build;
};

class SceneRegistry {
public:
    // Returns the new scene's build index. A name registered twice is a programming error.
    int add(std::string name, SceneBuilder build);
    const SceneInfo* find(std::string_view name) const;
    const SceneInfo* byIndex(int buildIndex) const;
    const std::vector<SceneInfo>& scenes() const { return scenes_; }
    int count() const { return static_cast<int>(scenes_.size()); }

private:
    std::vector<SceneInfo> scenes_;
};

} // namespace eng
