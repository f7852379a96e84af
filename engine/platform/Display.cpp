/*
 * Keeps the player's screen modes and passes a real change on to the hook; the new modes are
 * stored first, so the hook already reads them through modes().
 */
#include "engine/platform/Display.h"

#include "engine/core/World.h"

namespace eng {

Display* Display::of(World& world) {
    return world.subsystem<Display>();
}

void Display::set(const Modes& modes) {
    if (modes == modes_) return;
    const Modes before = modes_;
    modes_ = modes;
    if (apply) apply(modes_, before);
}

double Display::frameBudgetSeconds() const {
    return modes_.frameCap > 0 ? 1.0 / modes_.frameCap : 0.0;
}

} // namespace eng
