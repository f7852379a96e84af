#pragma once
// Gives its object's audio source the stored music volume as the object is created.

#include "engine/core/Behaviour.h"

namespace game {

class MusicController : public eng::Behaviour {
public:
    void awake() override;
};

} // namespace game
