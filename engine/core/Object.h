#pragma once
// Identity of engine objects (game objects and components) and the generation-checked handles
// that refer to them. A handle reads as empty as soon as its target is destroyed, so
// "if the missile still exists" is a plain test and never a dangling pointer.

#include <cstdint>
#include <type_traits>

namespace eng {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&);            // a copy is a new identity
    Object& operator=(const Object&); // keeps this identity

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return gen_; }
    // False once destruction has been requested.
    bool alive() const;

protected:
    // Called when destruction is requested: every handle to this object reads empty from now on.
    void retire();
    // A retired object that is used again (a recycled copy of a prefab) takes a new identity:
    // handles from its last life stay empty, new ones see it.
    void renew();

private:
    std::uint32_t slot_;
    std::uint32_t gen_;
};

namespace registry {
bool alive(std::uint32_t slot, std::uint32_t gen);
// How many objects have been retired so far: unchanged means nothing was destroyed since.
std::uint64_t retirements();
}

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p), slot_(p ? p->slot() : 0), gen_(p ? p->generation() : 0) {}
    Handle(T& p) : Handle(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

    T* get() const { return ptr_ && registry::alive(slot_, gen_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Handle(); }

    // Same target (regardless of whether it is still alive).
    template <class U> bool sameAs(const Handle<U>& o) const {
        return slot_ == o.slotId() && gen_ == o.gen() && ptr_ != nullptr;
    }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    std::uint32_t slotId() const { return slot_; }
    std::uint32_t gen() const { return gen_; }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

} // namespace eng
