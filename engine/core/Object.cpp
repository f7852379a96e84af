#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
// One table for the whole program, so handles stay checkable even after their World is gone.
struct Slots {
    std::vector<std::uint32_t> gens{0};
    std::vector<std::uint32_t> free;
    std::uint64_t retired = 0;
    // Slot 0 is never handed out: a default handle can never match.
    std::uint32_t acquire() {
        if (!free.empty()) {
            std::uint32_t s = free.back();
            free.pop_back();
            return s;
        }
        gens.push_back(1);
        return static_cast<std::uint32_t>(gens.size() - 1);
    }
};
Slots& slots() {
    static Slots s;
    return s;
}
} // namespace

namespace registry {
bool alive(std::uint32_t slot, std::uint32_t gen) {
    auto& g = slots().gens;
    return slot < g.size() && g[slot] == gen;
}
std::uint64_t retirements() { return slots().retired; }
} // namespace registry

Object::Object() : slot_(slots().acquire()), gen_(slots().gens[slot_]) {}

Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) { return *this; }

Object::~Object() {
    retire();
    slots().free.push_back(slot_);
}

bool Object::alive() const { return registry::alive(slot_, gen_); }

void Object::renew() { gen_ = slots().gens[slot_]; }

void Object::retire() {
    auto& g = slots().gens[slot_];
    if (g != gen_) return;
    ++g;
    ++slots().retired;
}

} // namespace eng
