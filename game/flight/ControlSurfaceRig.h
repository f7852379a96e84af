#pragma once
// Moves a jet's stabilisers, ailerons and rudders: both jet controllers keep the same fields
// for them (srot, LArot, RArot, RadrRot, RadrRot2 and the parts they steer).

#include "engine/core/GameObject.h"
#include "game/flight/JetFlight.h"

namespace game::flight {

inline void setLocalEuler(const eng::Handle<eng::GameObject>& part, const eng::Vec3& euler) {
    if (auto* o = part.get()) o->transform().setLocalEulerAngles(euler);
}

template <class Jet> void moveControlSurfaces(Jet& jet, const eng::Vec3& input, float dt) {
    ControlSurfaces c{jet.srot, jet.LArot, jet.RArot, jet.RadrRot, jet.RadrRot2};
    steerSurfaces(c, input, dt);
    jet.srot = c.stabilizer;
    jet.LArot = c.leftAileron;
    jet.RArot = c.rightAileron;
    jet.RadrRot = c.rudder;
    jet.RadrRot2 = c.rudder2;
    setLocalEuler(jet.stablizers, jet.srot);
    setLocalEuler(jet.stablizers1, jet.srot);
    setLocalEuler(jet.LeftAlliron, jet.LArot);
    setLocalEuler(jet.RightAlliron, jet.RArot);
    setLocalEuler(jet.Radr, jet.RadrRot);
    setLocalEuler(jet.Radr2, jet.RadrRot2);
}

} // namespace game::flight
