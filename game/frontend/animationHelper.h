#pragma once
// Each time it is enabled, its image fills from the other end: fill origin 0 becomes 1 and
// 1 becomes 0, so a wipe runs back the way it came.

#include "engine/core/Behaviour.h"

namespace game {

class animationHelper : public eng::Behaviour {
public:
    void onEnable() override;
};

} // namespace game
