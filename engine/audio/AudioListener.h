#pragma once
// The ears of the game: 3D sources are heard from this object's position and orientation
// (the active camera carries it). With several enabled listeners the one enabled last wins;
// with none, sounds are heard from the world origin facing +z.

#include "engine/core/Behaviour.h"

namespace eng {

class Audio;

class AudioListener : public Behaviour {
  public:
    void onEnable() override;
    void onDisable() override;

  private:
    Audio* audio_ = nullptr;
};

} // namespace eng
