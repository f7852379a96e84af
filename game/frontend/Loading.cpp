/*
 * Runs a loading bar as a coroutine started on each enable. Each pass after the first fires the
 * halfway events if they are due; then the pass either ends the run or advances the bar, unless
 * lost focus or an open popup holds it. The hold flags and the halfway flag are static, so panels
 * share them.
 */
#include "game/frontend/Loading.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace game {

void Loading::onEnable() { startCoroutine(fill(), "fill"); }

void Loading::onDisable() { setSlider(0); }

eng::Coroutine Loading::fill() {
    // Clears holds left by an earlier run, which would otherwise stop this one too.
    stopLoadingWhenFocusFalse = false;
    stopLoadingWhilePopup = false;
    for (bool first = true;; first = false) {
        if (!first) runMidEvents();
        if (timeElapsed >= totalLoadingTime) {
            eventAfterLoading.invoke();
            setSlider(1);
            disableLoading();
            co_return;
        }
        const eng::Device* device = eng::Device::of(world());
        stopLoadingWhenFocusFalse = device && !device->hasFocus();
        if (!stopLoadingWhenFocusFalse && !stopLoadingWhilePopup) {
            timeElapsed += 0.01f;
            // With a total of 4, each pass adds 0.25% of the bar, so a full run takes about 400
            // passes.
            setSlider(timeElapsed / totalLoadingTime);
            if (eng::Text* t = percentageText.get())
                t->text = std::to_string(static_cast<int>(slider ? slider->value() * 100.0f : 0.0f));
        }
        // A real-time wait also lasts at least one frame.
        co_await eng::waitRealtime(0.01);
    }
}

void Loading::runMidEvents() {
    // With a total of 4 the events wait until more than 2 units have passed, and the flag then
    // keeps later passes from firing them again.
    if (timeElapsed <= totalLoadingTime * 0.5f || midEventExecuted) return;
    midEventExecuted = true;
    eng::log::debug("mid Of Loading");
    if (zentriEventHasAnEvent(eventInTheMidPopup)) {
        eng::log::debug("midPopup event is not null");
        eventInTheMidPopup.invoke();
        stopLoadingWhilePopup = true;
    }
    if (zentriEventHasAnEvent(eventInTheMidAd)) {
        eng::log::debug("midAd event is not null");
        eventInTheMidAd.invoke();
    }
}

void Loading::stopLoadingWhilePopupFalse() { stopLoadingWhilePopup = false; }

// Clears the progress and the halfway flag so that the next enable starts a fresh run.
void Loading::disableLoading() {
    midEventExecuted = false;
    stopLoadingWhenFocusFalse = false;
    stopLoadingWhilePopup = false;
    gameObject().setActive(false);
    setSlider(0);
    timeElapsed = 0;
}

bool Loading::zentriEventHasAnEvent(const customEvent& targetEvent) {
    for (const auto& l : targetEvent.listeners)
        if (l.target) return true;
    return false;
}

void Loading::setSlider(float value) {
    if (eng::Slider* s = slider.get()) s->setValue(value);
}

} // namespace game
