#pragma once
// The voice trace beside the radio: jitters while the radio speaks (or the talk key is held)
// and lives as long as the scene.

#include "engine/core/Object.h"
#include "game/mission/VoiceTrace.h"

namespace eng {
class AudioSource;
}

namespace game {

class soundpulse : public VoiceTrace {
public:
    eng::Handle<eng::AudioSource> Commands; // normally the radio's source

protected:
    bool speaking() const override;
};

} // namespace game
