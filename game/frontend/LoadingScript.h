#pragma once
// The loading screen's bar: it fills in about 13.3 s and then the main menu loads in the
// background. On the way the game-started event is logged (1 s) and an interstitial asked for
// (9 s), while the bar is still filling.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace eng {
struct AsyncLoad;
}

namespace game {

class LoadingScript : public eng::Behaviour {
public:
    static constexpr float FillRate = 0.075f; // bar value per second

    eng::Handle<eng::Slider> progressBar;
    bool check = false; // the main-menu load has been started
    std::shared_ptr<eng::AsyncLoad> menuLoad;

    void onEnable() override;
    void update() override;

    void logGameStartedEvent();
    void ShowAds();
};

} // namespace game
