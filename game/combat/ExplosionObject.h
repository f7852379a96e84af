#pragma once
// Debris thrown out by an explosion: a bang, then a handful of pieces scattered around the
// blast, each pushed off in a random direction and cleared away after a while.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace game {

class ExplosionObject : public eng::Behaviour {
public:
    eng::Vec3 Force{0.0f};
    eng::Prefab Debris;
    int Num = 0;
    int Scale = 1;
    std::vector<eng::AudioClipPtr> Sounds;
    float LifeTimeObject = 0;
    bool RandomScale = false;

    void start() override;

private:
    void throwPiece();
};

} // namespace game
