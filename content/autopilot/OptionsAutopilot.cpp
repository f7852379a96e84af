/*
 * Works through the menus as one coroutine, waiting for each tap before the next step, with page,
 * more and remap deciding where it ends.
 */
#include "content/autopilot/OptionsAutopilot.h"

#include "engine/core/World.h"

namespace content {

void OptionsAutopilot::start() {
    hands_ = std::make_unique<drive::Hands>(world());
    startCoroutine(run(), "options");
}

eng::Coroutine OptionsAutopilot::run() {
    co_await eng::waitRealtime(2);
    // A Settings button is taken to mean the main menu; without one, Pause opens the way in.
    co_await hands_->tap(drive::findButton(world(), "Settings") ? "Settings" : "Pause");
    co_await eng::waitRealtime(0.5);
    co_await hands_->tap(page);
    for (int i = 0; i < more; ++i) {
        co_await eng::waitRealtime(0.5);
        co_await hands_->tap("More");
    }
    if (!remap) co_return;
    co_await eng::waitRealtime(0.5);
    co_await hands_->tap("opt.controls.remapKeys");
    co_await eng::waitRealtime(0.5);
    co_await hands_->tap("opt.key.gun");
}

} // namespace content
