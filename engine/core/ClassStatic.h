#pragma once
// Class-wide fields that a fresh World puts back to their initial values, so every test and
// every new game starts from a clean program state.
//
//   struct gui1 { static inline eng::ClassStatic<bool> MComp{false}; };
//   gui1::MComp = true;  if (gui1::MComp) ...

#include <functional>
#include <utility>

namespace eng {

namespace statics {
// Registers a reset; called by every ClassStatic at construction.
void registerReset(std::function<void()> reset);
// Puts every class-wide field back to its initial value (a new World calls this).
void resetAll();
} // namespace statics

template <class T> class ClassStatic {
public:
    explicit ClassStatic(T initial = T{}) : value_(initial), initial_(std::move(initial)) {
        statics::registerReset([this] { value_ = initial_; });
    }
    ClassStatic(const ClassStatic&) = delete;
    ClassStatic& operator=(const ClassStatic&) = delete;

    ClassStatic& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_;
    T initial_;
};

} // namespace eng
