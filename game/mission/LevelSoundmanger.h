#pragma once
// Applies the stored music and sound volumes to a level as it starts: the main camera's music
// source by "music", each listed effect source by "sound", both scaling the scene's own volume.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class LevelSoundmanger : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::GameObject>> Soundaudio;
    std::vector<float> Soun; // the authored volume of each entry of Soundaudio
    float musicVolumeTemp = 0;

    void start() override;

private:
    void scaleMusic();
    void scaleSounds();
};

} // namespace game
