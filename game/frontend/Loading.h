#pragma once
// A reusable loading panel. Each time it is enabled a routine fills its slider over
// `totalLoadingTime` units (0.01 per pass, one pass at least every 0.01 s of real time and
// every frame), so it also fills while the game is frozen. Halfway it fires its popup event
// (and waits until the popup releases it) and its ad event; at the end it fires
// `eventAfterLoading` and switches itself off. Losing the application's focus holds it.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/customEvent.h"

namespace game {

class Loading : public eng::Behaviour {
public:
    float totalLoadingTime = 4;
    float timeElapsed = 0;
    eng::Handle<eng::Slider> slider;
    eng::Handle<eng::Text> percentageText;
    customEvent eventAfterLoading;
    customEvent eventInTheMidPopup;
    customEvent eventInTheMidAd;

    static inline eng::ClassStatic<bool> midEventExecuted{false};
    static inline eng::ClassStatic<bool> stopLoadingWhenFocusFalse{false};
    static inline eng::ClassStatic<bool> stopLoadingWhilePopup{false};

    void onEnable() override;
    void onDisable() override;

    void stopLoadingWhilePopupFalse();
    void disableLoading();
    // True when at least one listener's target object still exists.
    static bool zentriEventHasAnEvent(const customEvent& targetEvent);

private:
    eng::Coroutine fill();
    void runMidEvents();
    void setSlider(float value);
};

} // namespace game
