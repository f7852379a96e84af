/*
 * Drains SDL's queue once a frame; a quit event asks the World to quit and still goes to the
 * listeners, in the order they were added.
 */
#include "engine/platform/SdlEventPump.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

void SdlEventPump::removeListener(SdlEventListener& l) {
    std::erase(listeners_, &l);
}

void SdlEventPump::beginFrame(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) world.quit();
        for (auto* l : listeners_) l->onSdlEvent(world, e);
    }
}

} // namespace eng
