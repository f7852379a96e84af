#pragma once
// Drag panner of the main camera over the ground: a drag upward moves the camera toward +z.

#include "game/flight/CameraPanner.h"

namespace game {

class TM1 : public CameraPanner {
public:
    TM1() : CameraPanner(2, 0.035f) {}
};

} // namespace game
