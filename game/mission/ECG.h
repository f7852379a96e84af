#pragma once
// One stretch of the voice trace, spawned by EcgGenerator; it removes itself 10 s after it
// starts. It jitters while the talk key is held.

#include "game/mission/VoiceTrace.h"

namespace game {

class ECG : public VoiceTrace {
public:
    static constexpr float Lifetime = 10;
    void start() override;
};

} // namespace game
