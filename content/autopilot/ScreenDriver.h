#pragma once
// What the front-end drivers do with their hands: tap a screen's buttons where a finger would
// (found by their object names), press the back key, and wait for something to appear. Every
// step is a routine on the driver's own behaviour, so the drivers read like a player's moves.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace eng {
class Button;
class World;
} // namespace eng

namespace content::drive {

// A full-screen ad covers the screen (its own closer taps it away).
bool adOnScreen(eng::World& world);
// The active, interactable button of that object name, or null.
eng::Button* findButton(eng::World& world, std::string_view name);
// Waits game seconds as a player reads the screen.
inline eng::CoroutineWait pause(double seconds) { return eng::waitSeconds(seconds); }

// The hands themselves. Its routines are members (routines that are not members do not build
// with the fuzzing compiler's coverage pass), so the driver must outlive them.
class Hands {
public:
    explicit Hands(eng::World& world) : world_(&world) {}
    // Waits until the button is there and no ad covers it, then taps it (finger down for two
    // frames, then up).
    eng::Coroutine tap(std::string name);
    // Taps `button` directly (for buttons found another way).
    eng::Coroutine tapButton(eng::Button& button);
    // Presses and releases the back key.
    eng::Coroutine backKey();

private:
    eng::World* world_;
};

} // namespace content::drive
