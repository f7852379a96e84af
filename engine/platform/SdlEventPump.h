#pragma once
// Polls SDL's events once per frame (step 1) and hands each to its listeners: the window,
// input, audio focus. Only windowed runs have a pump; headless runs feed input directly.

#include <SDL2/SDL_events.h>

#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

class SdlEventListener {
public:
    virtual ~SdlEventListener() = default;
    virtual void onSdlEvent(World& world, const SDL_Event& event) = 0;
};

class SdlEventPump : public Subsystem {
public:
    void addListener(SdlEventListener& l) { listeners_.push_back(&l); }
    void removeListener(SdlEventListener& l);
    void beginFrame(World& world) override;

private:
    std::vector<SdlEventListener*> listeners_;
};

} // namespace eng
