#pragma once
// A component belongs to one game object. Copies get a new identity and no owner: copying is
// how objects are cloned.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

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

    // Order of attachment among every component of the World.
    std::uint64_t attachOrder() const { return attachOrder_; }
    // The kind the World indexes this component under (its class's `WorldIndexKey`), or null.
    const std::type_info* indexKind() const { return indexKind_; }

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    // Makes `dst` (of the same class) a fresh copy of `src` in its own storage.
    using Renewer = void (*)(Component& dst, const Component& src);
    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    Renewer renewer_ = nullptr;
    const std::type_info* indexKind_ = nullptr;
    std::uint64_t attachOrder_ = 0;
};

// Component classes looked up every frame name the class to index them under:
// `using WorldIndexKey = Canvas;` (derived classes inherit it).
template <class T>
concept WorldIndexed = requires { typename T::WorldIndexKey; };

} // namespace eng

// The look-up templates above are defined with GameObject; include it so every user of a
// component sees them.
#include "engine/core/GameObject.h"
