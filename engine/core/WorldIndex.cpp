/*
 * Keeps sorted lists of pointers to objects, filed by tag and by name, and of components filed by
 * kind. Adding finds the place by binary search on creation order and removing searches the same
 * way, so an object's order must not change while it is listed, and no two may share one. Objects
 * and components are not owned here, so they have to be removed before they are destroyed.
 * Look-ups hand out references to the live lists, which the next change can alter or invalidate.
 */
#include "engine/core/WorldIndex.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Look-ups return references, so a miss needs an empty list that outlives the call.
const std::vector<GameObject*> kNoObjects;
const std::vector<Component*> kNoComponents;

bool objectBefore(const GameObject* a, const GameObject* b) {
    return a->creationOrder() < b->creationOrder();
}

// Pairs compare by object first: (3, 1) comes before (5, 0).
std::pair<std::uint64_t, std::uint64_t> componentOrder(const Component* c) {
    return {c->gameObject().creationOrder(), c->attachOrder()};
}

bool componentBefore(const Component* a, const Component* b) {
    return componentOrder(a) < componentOrder(b);
}

} // namespace

// Most entries are the newest, so the search usually ends at the back.
void WorldIndex::insert(Buckets& b, const std::string& key, GameObject& o) {
    auto& list = b[key];
    list.insert(std::upper_bound(list.begin(), list.end(), &o, objectBefore), &o);
}

void WorldIndex::erase(Buckets& b, const std::string& key, GameObject& o) {
    auto it = b.find(key);
    if (it == b.end()) return;
    auto& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), &o, objectBefore);
    if (at != list.end() && *at == &o) list.erase(at);
    // Dropping the empty bucket also ends references to it that withTag or withName gave out.
    if (list.empty()) b.erase(it);
}

const std::vector<GameObject*>& WorldIndex::lookup(const Buckets& b, std::string_view key) {
    auto it = b.find(key);
    return it == b.end() ? kNoObjects : it->second;
}

void WorldIndex::addObject(GameObject& o) {
    insert(tags_, o.tag(), o);
    insert(names_, o.name(), o);
}

// Uses the current tag and name, so it has to run while they still match the ones the object is
// filed under.
void WorldIndex::removeObject(GameObject& o) {
    erase(tags_, o.tag(), o);
    erase(names_, o.name(), o);
    for (auto& c : o.components())
        removeComponent(*c);
}

void WorldIndex::retag(GameObject& o, const std::string& from, const std::string& to) {
    erase(tags_, from, o);
    insert(tags_, to, o);
}

void WorldIndex::rename(GameObject& o, const std::string& from, const std::string& to) {
    erase(names_, from, o);
    insert(names_, to, o);
}

void WorldIndex::addComponent(Component& c) {
    if (!c.indexKind()) return;
    auto& list = kinds_[std::type_index(*c.indexKind())];
    list.insert(std::upper_bound(list.begin(), list.end(), &c, componentBefore), &c);
}

void WorldIndex::removeComponent(Component& c) {
    if (!c.indexKind()) return;
    auto it = kinds_.find(std::type_index(*c.indexKind()));
    if (it == kinds_.end()) return;
    auto& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), &c, componentBefore);
    if (at != list.end() && *at == &c) list.erase(at);
}

const std::vector<GameObject*>& WorldIndex::withTag(std::string_view tag) const {
    return lookup(tags_, tag);
}

const std::vector<GameObject*>& WorldIndex::withName(std::string_view name) const {
    return lookup(names_, name);
}

const std::vector<Component*>& WorldIndex::ofKind(const std::type_info& kind) const {
    auto it = kinds_.find(std::type_index(kind));
    return it == kinds_.end() ? kNoComponents : it->second;
}

void WorldIndex::clear() {
    tags_.clear();
    names_.clear();
    kinds_.clear();
}

} // namespace eng
