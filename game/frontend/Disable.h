#pragma once
// Refills its image whenever it is switched off, so it shows full the next time it appears.

#include "engine/core/Behaviour.h"

namespace game {

class Disable : public eng::Behaviour {
public:
    void onDisable() override;
};

} // namespace game
