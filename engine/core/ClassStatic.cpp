/*
 * Keeps the registered reset functions and runs them in order of registration.
 */
#include "engine/core/ClassStatic.h"

#include <vector>

namespace eng::statics {

namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first use, so static fields in other source files can register during start-up.
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

void registerReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetAll() {
    for (auto& r : resets()) r();
}

} // namespace eng::statics
