#pragma once
// A waving line: a ribbon of `lengthOfLineRenderer` points from yellow to red whose points ride
// a sine wave that travels with time.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {
class LineRenderer;
}

namespace game {

class test : public eng::Behaviour {
public:
    eng::Color c1{1.0f, 0.92f, 0.016f, 1.0f}; // yellow
    eng::Color c2{1.0f, 0.0f, 0.0f, 1.0f};    // red
    int lengthOfLineRenderer = 20;

    void start() override;
    void update() override;

private:
    eng::Handle<eng::LineRenderer> line_;
};

} // namespace game
