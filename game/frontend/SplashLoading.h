#pragma once
// The first scene's timer: a banner a second in, the splash interstitial at 7 s, and at 9 s the
// scene after it in build order (the loading screen).

#include "engine/core/Behaviour.h"

namespace game {

class SplashLoading : public eng::Behaviour {
public:
    void start() override;

    void showBanner();
    void splashAd();
    void loadNextScene();
};

} // namespace game
