#pragma once
// A component belongs to one game object. Copies get a new identity and no owner: copying is
// how objects are cloned.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    Component& operator=(const Component&) { return *this; }
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
};

} // namespace eng

// The look-up templates above are defined with GameObject; include it so every user of a
// component sees them.
#include "engine/core/GameObject.h"
