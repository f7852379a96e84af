#pragma once
// The blast an explosion leaves behind: a bang and a push on every body nearby.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace game {

class Explosion : public eng::Behaviour {
public:
    float Force = 0;
    float Radius = 0;
    std::vector<eng::AudioClipPtr> Sounds;

    void start() override;
};

// Plays one of `clips`, drawn at random, at `position` (nothing for an empty list).
void playRandomClipAt(eng::World& world, const std::vector<eng::AudioClipPtr>& clips,
                      const eng::Vec3& position);

} // namespace game
