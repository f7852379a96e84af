#pragma once
// Turns the jet around when it leaves the play area: 180 degrees about its own vertical axis,
// and the jet controller steers on from the new heading.

#include "engine/core/Behaviour.h"

namespace game {

class follow : public eng::Behaviour {
public:
    int minx = -5000, maxX = 5000, minz = -5000, maxz = 5000;

    void lateUpdate() override;
    bool outside(const eng::Vec3& p) const;
};

} // namespace game
