/*
 * Listens to the touch dispatcher and keeps a running sum of movement in Mag. Moved touches add to
 * it, while the other four subscribed phases clear it. The tokens are kept because the callbacks
 * capture this object, and onDestroy() must remove them before it goes.
 */
#include "game/combat/MultiRole.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchDispatcher.h"

namespace game {

void MultiRole::start() {
    auto* touches = eng::TouchDispatcher::of(gameObject().world());
    if (!touches) return;
    touches->mouseAsTouch = true;
    for (auto phase : {eng::TouchPhase::Began, eng::TouchPhase::Stationary, eng::TouchPhase::Ended,
                       eng::TouchPhase::Canceled})
        tokens_.push_back(touches->subscribe(phase, *this, [this](int, eng::Vec2) { touchReset(); }));
    tokens_.push_back(touches->subscribe(eng::TouchPhase::Moved, *this,
                                         [this](int, eng::Vec2 p) { touchMoved(p); }));
}

void MultiRole::onDestroy() {
    if (auto* touches = eng::TouchDispatcher::of(gameObject().world()))
        for (int token : tokens_) touches->unsubscribe(token);
    tokens_.clear();
}

void MultiRole::touchMoved(eng::Vec2 position) {
    auto* in = eng::Input::of(gameObject().world());
    if (!in || !in->getButton("Fire1")) return;
    Current = {position.x, position.y, 0, 0};
    // The tests look at the sum before this move is added.
    if (Current.x > Previous.x && Mag.x > SwipeLength) eng::log::debug("right");
    // The move and the sum must agree in direction: with a sum of 35, a move to the left logs
    // nothing.
    if (Current.x < Previous.x && Mag.x < -SwipeLength) eng::log::debug("left");
    // With Mag.x at 28, a move of 5 to the right logs nothing yet; the next move to the right
    // finds 33 and does.
    Mag += Current - Previous;
    Previous = Current;
}

} // namespace game
