#pragma once
// A control's way to start the current scene over.

#include "engine/core/Behaviour.h"

namespace game {

class reload : public eng::Behaviour {
public:
    void reloadScene();
};

} // namespace game
