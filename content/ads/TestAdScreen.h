#pragma once
// What the test-ads service puts on screen, drawn with the game's own look: the full-screen
// creative (a clearly labelled test ad, its close control once the service allows it, the
// rewarded video's countdown) and the banners. It sits on the ads manager's canvas above every
// other canvas, so while a full-screen ad is up its panel takes every pointer.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace content {

class TestAdScreen : public eng::Behaviour {
  public:
    eng::Handle<eng::GameObject> creative; // the full-screen panel
    eng::Handle<eng::Text> heading;        // what kind of ad this is
    eng::Handle<eng::Text> countdown;      // rewarded kinds
    eng::Handle<eng::GameObject> closeButton;
    eng::Handle<eng::GameObject> topBanner;
    eng::Handle<eng::GameObject> rectBanner;

    void update() override;

    void closeAd();
    void clickAd();

  private:
    void showCreative();
    void showBanners();
};

} // namespace content
