/*
 * Keeps three things in step: an object's active state, its entries in the World's look-up tables,
 * and its components. Activity changes flow down the transform tree through refreshActive, while
 * attach fills in a new component's owner and order before the World or the component's own live
 * state is touched.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go before the transform they point at.
    components_.clear();
}

void GameObject::setActive(bool on) {
    if (destroying_) return;
    activeSelf_ = on;
    // An object without a parent counts as having an active one.
    Transform* p = transform_.parent();
    refreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // Children depend on this object only through the combined value, so if it is unchanged the
    // whole subtree is too. Switching off an object under an inactive parent stops here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) {
            // Routines end when their object goes inactive; delayed calls keep running.
            if (!now) b->stopAllCoroutines();
            b->refreshLive();
        }
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().refreshActive(now);
}

void GameObject::setName(std::string n) {
    // The index gets both the old and the new name, so it must run before name_ is overwritten.
    if (indexed_) world_->index_.rename(*this, name_, n);
    name_ = std::move(n);
}

void GameObject::setTag(std::string t) {
    if (indexed_) world_->index_.retag(*this, tag_, t);
    tag_ = std::move(t);
}

Component& GameObject::attach(std::unique_ptr<Component> c, Component::Cloner cloner,
                              Component::Renewer renewer, const std::type_info* indexKind) {
    c->owner_ = this;
    c->cloner_ = cloner;
    c->renewer_ = renewer;
    c->indexKind_ = indexKind;
    c->attachOrder_ = world_->nextOrder_++;
    // Taken before the move; the component stays at its heap address when the vector grows.
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (indexed_) world_->index_.addComponent(ref);
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
        world_->registerBehaviour(*b);
        b->refreshLive();
    }
    return ref;
}

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view t) const { return owner_->compareTag(t); }

} // namespace eng
