#pragma once
// The moving point of the cockpit's voice trace, shared by ECG and soundpulse: it runs along
// its own right axis and, every `delay` seconds, jumps to a random height inside the current
// range — flat while nobody speaks, jittering between -3 and 3 while someone does.

#include "engine/core/Behaviour.h"

namespace game {

class VoiceTrace : public eng::Behaviour {
public:
    float zMovementSpeed = 5; // units per second
    float t = 0;              // game time of the last jump
    float delay = 0;          // seconds between jumps
    float Lower_val = 0;
    float Upper_val = 0;

    static constexpr float SpeakingRange = 3;

    void start() override;
    void update() override;

protected:
    // True while the trace should jitter.
    virtual bool speaking() const;
};

} // namespace game
