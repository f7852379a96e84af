/*
 * Adds a line renderer to its own object at start, then rewrites the height of each point every
 * frame from the game clock.
 */
#include "game/frontend/test.h"

#include <cmath>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void test::start() {
    auto& line = gameObject().addComponent<eng::LineRenderer>();
    line.blend = eng::BlendMode::Additive;
    line.startColor = c1;
    line.endColor = c2;
    line.startWidth = line.endWidth = 0.2f;
    // The points are relative to the object, so the wave follows it when it moves.
    line.useWorldSpace = false;
    line.setPositionCount(lengthOfLineRenderer);
    line_ = &line;
}

void test::update() {
    eng::LineRenderer* line = line_.get();
    if (!line) return;
    const float t = static_cast<float>(time().time);
    for (int k = 0; k < line->positionCount(); ++k) {
        const float fk = static_cast<float>(k);
        // Points stand 0.5 apart in x and one radian apart in phase: at t = 0, point 2 is at x = 1
        // with height sin(2).
        line->setPosition(k, {0.5f * fk, std::sin(t + fk), 0.0f});
    }
}

} // namespace game
