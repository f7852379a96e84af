#pragma once
// The level's countdown: game time left of the allowance, shown as minutes, seconds and
// hundredths, with the radio's one-minute, thirty-second and ten-second warnings. It runs on
// game time, so it stands still while the game is frozen.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

class Timer : public eng::Behaviour {
public:
    float elapsed = 0;
    float t = 0; // game time at start
    float gameTime = 0; // the level's allowance, seconds
    float RemainingTime = 0; // never below 0
    eng::Handle<eng::Text> mins;
    eng::Handle<eng::Text> secs;
    eng::Handle<eng::Text> MilliSecs;

    // The three read-outs of a time left, as whole minutes, seconds and hundredths.
    struct Clock {
        int minutes, seconds, hundredths;
    };
    static Clock split(float remaining);
    // At least two digits, zero-padded.
    static std::string twoDigits(int value);

    void start() override;
    void update() override;

private:
    void show(const Clock& clock) const;
    void warn() const;
};

} // namespace game
