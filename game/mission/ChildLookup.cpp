/*
 * Looks through the direct children only, in their order, so a grandchild is not found and the
 * first of several equal names wins.
 */
#include "game/mission/ChildLookup.h"

#include "engine/core/GameObject.h"

namespace game {

eng::GameObject* childNamed(eng::GameObject& parent, std::string_view name) {
    for (eng::Transform* child : parent.transform().children())
        if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
}

void setChildActive(eng::GameObject& parent, std::string_view name, bool on) {
    if (eng::GameObject* child = childNamed(parent, name)) child->setActive(on);
}

} // namespace game
