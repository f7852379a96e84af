#pragma once
// The lock-on tone: beeps while the player's seeking launcher holds a locked target and has a
// missile to send, and falls silent while the game is frozen.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
}

namespace game {
class WeaponLauncher;
}

namespace content {

class LockTone : public eng::Behaviour {
public:
    eng::Handle<game::WeaponLauncher> launcher;
    eng::Handle<eng::AudioSource> tone;

    bool locked() const;
    void update() override;
};

} // namespace content
