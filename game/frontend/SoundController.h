#pragma once
// Gives its object's audio source the stored effects volume as the object is created.

#include "engine/core/Behaviour.h"

namespace game {

class SoundController : public eng::Behaviour {
public:
    void awake() override;
};

} // namespace game
