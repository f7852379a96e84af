#pragma once
// What a player does when a full-screen ad comes up: looks at it until its close control shows
// (a rewarded video until its reward is earned too), then taps the close control. Drivers call
// step() first every frame and leave the controls alone while it answers true.

#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace content {

// A full-screen ad is up: taps meant for the screen below would land on the ad.
bool adOnScreen(eng::World& world);

class AdCloser {
  public:
    // True while an ad is on screen or being closed.
    bool step(eng::World& world);

  private:
    int tapFrames_ = 0;
    eng::Vec2 at_{0, 0};
};

} // namespace content
