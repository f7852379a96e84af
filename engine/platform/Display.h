#pragma once
// How the frames reach the screen, as the player chose: fullscreen or in a window, waiting for
// the display's refresh (vsync) or not, and at most so many frames a second. Headless it only
// keeps what it was told; a windowed run hands it the hook that changes the real window, and
// its frame loop paces itself by frameBudgetSeconds().

#include <functional>

#include "engine/core/Subsystem.h"

namespace eng {

class World;

class Display : public Subsystem {
  public:
    struct Modes {
        bool fullscreen = false;
        bool vsync = true;
        int frameCap = 60; // frames a second at most; 0: no cap of its own
        bool operator==(const Modes&) const = default;
    };

    // The World's display; null headless unless one was added.
    static Display* of(World& world);

    // Takes the modes at once (the hook runs only when something changed).
    void set(const Modes& modes);
    const Modes& modes() const { return modes_; }
    // The shortest time one frame may take under the cap, 0 without one.
    double frameBudgetSeconds() const;

    // Changes the window; set by the run that owns it.
    std::function<void(const Modes& now, const Modes& before)> apply;

  private:
    Modes modes_;
};

} // namespace eng
