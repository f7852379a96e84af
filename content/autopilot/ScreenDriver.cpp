/*
 * Plays a front-end screen by injecting input over several frames. The tap routine polls each
 * frame until the named button can be used and no ad is showing, then passes it to tapButton,
 * which works a pointer through the UI system. The back key goes through the input system in the
 * same press, wait, release order.
 */
#include "content/autopilot/ScreenDriver.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/TestAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiSystem.h"

namespace content::drive {

namespace {
constexpr int kFinger = 77; // an injected pointer of its own
} // namespace

bool adOnScreen(eng::World& world) {
    const eng::TestAds* ads = eng::TestAds::of(world);
    return ads && ads->showing();
}

eng::Button* findButton(eng::World& world, std::string_view name) {
    for (eng::Button* b : world.findObjectsOfType<eng::Button>())
        if (b->gameObject().name() == name && b->isActiveAndEnabled() && b->interactable) return b;
    return nullptr;
}

eng::Coroutine Hands::tapButton(eng::Button& button) {
    eng::UiSystem* ui = eng::UiSystem::of(*world_);
    if (!ui) co_return;
    // Measured once, so the finger goes up at the point where it went down even if the button
    // moves meanwhile.
    const eng::Vec2 at = eng::screenCentre(button);
    ui->setPointer(kFinger, at, true);
    co_await eng::nextFrame();
    co_await eng::nextFrame();
    ui->setPointer(kFinger, at, false);
    co_await eng::nextFrame();
    // The lifted pointer is kept for one more frame before it goes.
    ui->removePointer(kFinger);
    co_await eng::nextFrame();
}

// There is no time limit: a name that never turns up keeps the routine waiting.
eng::Coroutine Hands::tap(std::string name) {
    eng::World& world = *world_;
    while (!findButton(world, name) || adOnScreen(world)) co_await eng::nextFrame();
    if (eng::Button* b = findButton(world, name)) {
        eng::log::debug("driver: tap " + name + " (frame " + std::to_string(world.time().frameCount) + ")");
        co_await tapButton(*b);
    }
}

eng::Coroutine Hands::backKey() {
    eng::Input* input = eng::Input::of(*world_);
    if (!input) co_return;
    input->pressKey(eng::KeyCode::Escape);
    co_await eng::nextFrame();
    co_await eng::nextFrame();
    input->releaseKey(eng::KeyCode::Escape);
    co_await eng::nextFrame();
}

} // namespace content::drive
