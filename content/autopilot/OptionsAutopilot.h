#pragma once
// Opens the option pages as a player does, for a look at them: on the main menu it taps
// SETTINGS, in a level it pauses two seconds in; then it taps CONTROLS (or GRAPHICS) and stops
// there (its waits are real time: a paused level stands still). The remapping look goes on to the keyboard list and presses the gun's key, which leaves
// the "press a key" prompt waiting.

#include <memory>
#include <string>

#include "content/autopilot/ScreenDriver.h"
#include "engine/core/Behaviour.h"

namespace content {

class OptionsAutopilot : public eng::Behaviour {
public:
    std::string page = "Controls"; // the button that opens the page
    bool remap = false;
    int more = 0; // MORE presses once the page is open, for a look at its later rows

    void start() override;

private:
    eng::Coroutine run();
    std::unique_ptr<drive::Hands> hands_;
};

} // namespace content
