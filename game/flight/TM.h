#pragma once
// Drag panner of the main camera up the screen plane: a drag upward raises the camera.

#include "game/flight/CameraPanner.h"

namespace game {

class TM : public CameraPanner {
public:
    TM() : CameraPanner(1, 0.15f) {}
};

} // namespace game
