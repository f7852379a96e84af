#pragma once
// The World's look-up tables: live objects by tag and by name, and components of the kinds that
// are looked up every frame (those whose class names a `WorldIndexKey`). Each list keeps the
// order of creation, so a look-up finds the same object first as a walk over every object
// would. Activity is checked when looking up, so activating and deactivating cost nothing here;
// entries come and go with creation, tag and name changes and deletion.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;
class GameObject;

class WorldIndex {
  public:
    void addObject(GameObject& o);
    void removeObject(GameObject& o);
    void retag(GameObject& o, const std::string& from, const std::string& to);
    void rename(GameObject& o, const std::string& from, const std::string& to);
    void addComponent(Component& c);
    void removeComponent(Component& c);

    // Objects with a tag or a name, in creation order (active or not); empty when none.
    const std::vector<GameObject*>& withTag(std::string_view tag) const;
    const std::vector<GameObject*>& withName(std::string_view name) const;
    // Components indexed under a kind, in the order of their objects, then of attachment.
    const std::vector<Component*>& ofKind(const std::type_info& kind) const;

    void clear();

  private:
    using Buckets = std::map<std::string, std::vector<GameObject*>, std::less<>>;
    static void insert(Buckets& b, const std::string& key, GameObject& o);
    static void erase(Buckets& b, const std::string& key, GameObject& o);
    static const std::vector<GameObject*>& lookup(const Buckets& b, std::string_view key);

    Buckets tags_;
    Buckets names_;
    std::unordered_map<std::type_index, std::vector<Component*>> kinds_;
};

} // namespace eng
