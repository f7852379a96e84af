#pragma once
// A slot that holds any number of member operations and runs them all, in the order they were
// added. An entry is known by its target object and its operation, so whoever added it can take
// it out again without keeping a token.
//
//   slot.add(&banner, &AdmobAdsManager::showbanner);
//   slot.invoke();
//   slot.remove(&banner, &AdmobAdsManager::showbanner);
//
// Targets that are engine objects are held by checked handle: an entry whose target has been
// destroyed stays in the slot (its owner removes it) but is skipped when the slot runs.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace game {

template <class... Args> class MulticastSlot {
  public:
    template <class T> void add(std::type_identity_t<T>* target, void (T::*op)(Args...)) {
        entries_.push_back(Entry{identify(target, op), bind(target, op)});
    }

    // Takes out the last entry with this target and operation; the others stay in place.
    template <class T> void remove(std::type_identity_t<T>* target, void (T::*op)(Args...)) {
        const Key key = identify(target, op);
        auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                 [&](const Entry& e) { return e.key == key; });
        if (last != entries_.rend()) entries_.erase(std::next(last).base());
    }

    // Runs every entry in order. An entry added or removed by one of the operations takes
    // effect from the next invocation.
    void invoke(Args... args) const {
        const std::vector<Entry> running = entries_;
        for (const Entry& e : running)
            e.call(args...);
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

  private:
    // Big enough for a member-function pointer of any class layout.
    using OpBytes = std::array<unsigned char, 4 * sizeof(void*)>;

    struct Key {
        const void* target;
        std::type_index type;
        OpBytes op;
        bool operator==(const Key&) const = default;
    };

    struct Entry {
        Key key;
        std::function<void(Args...)> call;
    };

    template <class T> static Key identify(T* target, void (T::*op)(Args...)) {
        static_assert(sizeof(op) <= sizeof(OpBytes));
        OpBytes bytes{};
        std::memcpy(bytes.data(), &op, sizeof(op));
        return Key{target, std::type_index(typeid(T)), bytes};
    }

    template <class T> static std::function<void(Args...)> bind(T* target, void (T::*op)(Args...)) {
        if constexpr (std::is_base_of_v<eng::Object, T>) {
            return [target = eng::Handle<T>(target), op](Args... args) {
                if (T* t = target.get()) (t->*op)(args...);
            };
        } else {
            return [target, op](Args... args) { (target->*op)(args...); };
        }
    }

    std::vector<Entry> entries_;
};

} // namespace game
