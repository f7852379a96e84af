#pragma once
// A scene object: name, tag, active flag, a transform in the hierarchy, and its components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;
// Only declared here. The unique_ptr in pool_ needs the full type where it is destroyed, which is
// why the destructor has to stay in the .cpp.
struct PoolRecord;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    // The transform and the components point back at this object, so a copy would leave them
    // referring to the wrong owner.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    // Destruction has been requested (the object is skipped from now on).
    bool destroying() const { return destroying_; }

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Order of creation among the World's objects (look-ups return the earliest first).
    std::uint64_t creationOrder() const { return creationOrder_; }

    // Calls fn for this object and every descendant, parents first.
    template <class Fn> void forEachInTree(Fn&& fn);

private:
    friend class World;
    // Transform calls refreshActive after a change of parent.
    friend class Transform;
    Component& attach(std::unique_ptr<Component> c, Component::Cloner cloner,
                      Component::Renewer renewer, const std::type_info* indexKind);
    void refreshActive(bool parentActive);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false; // survives scene loads
    bool indexed_ = false;    // listed in the World's look-up tables
    std::uint64_t creationOrder_ = 0;
    std::size_t listIndex_ = 0; // place in the World's list of objects
    Transform transform_;
    // Attach order, which decides what getComponent finds first. Pointers to components survive
    // growth of the vector because each one has its own allocation.
    std::vector<std::unique_ptr<Component>> components_;
    // A recycled copy of a pooled prefab: how it was built (null for every other object).
    std::unique_ptr<PoolRecord> pool_;
};

// The component's constructor runs before attach sets its owner, so it can't use owner-based calls
// such as name() or getComponent(). A type that can't be copied gets null copy functions.
template <class T, class... Args> T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    Component::Cloner cloner = nullptr;
    Component::Renewer renewer = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
        // Rebuilds dst in its existing storage, so its address stays the same. Both arguments must
        // really be of type T, since the casts are unchecked.
        renewer = [](Component& dst, const Component& src) {
            T& t = static_cast<T&>(dst);
            std::destroy_at(&t);
            std::construct_at(&t, static_cast<const T&>(src));
        };
    }
    const std::type_info* kind = nullptr;
    // Types that aren't indexed pass a null kind to attach.
    if constexpr (WorldIndexed<T>) kind = &typeid(typename T::WorldIndexKey);
    return static_cast<T&>(
        attach(std::make_unique<T>(std::forward<Args>(args)...), cloner, renewer, kind));
}

// The dynamic_cast also matches derived types, so asking for a base class or interface returns the
// first component that implements it, or null.
template <class T> T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Depth first: this object, then each child's whole subtree in sibling order. Without
// includeInactive, an inactive object ends the search of its branch, as everything below it is
// inactive too.
template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : transform_.children())
        if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Same order and same cut-off at inactive objects as getComponentInChildren, but collects every
// match.
template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto* ch : transform_.children())
        for (auto* t : ch->gameObject().getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// Starts at this object itself and, unlike the searches downwards, ignores whether objects are
// active.
template <class T> T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

// fn is handed down as an lvalue, so one functor, with any state it gathers, serves the whole
// tree.
template <class Fn> void GameObject::forEachInTree(Fn&& fn) {
    fn(*this);
    // Index loop: fn may add children.
    for (std::size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().forEachInTree(fn);
}

// Component's look-ups are defined here because they need the full GameObject type. They go
// through owner_, so the component must already be attached.
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

} // namespace eng
