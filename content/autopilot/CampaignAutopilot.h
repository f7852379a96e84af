#pragma once
// Plays the whole game from the splash as a player would, only through the screens' controls:
// the main menu (a look at the settings and the quit dialog on the first visit), the store
// (buys the cheapest jet it can afford and flies it; the level selection sends it back there
// whenever its cash buys another), the level selection (the highest open tile it has not
// finished yet), the briefing, and the level through the level
// driver; after a completed level it takes "next" while that leads somewhere new and "menu"
// otherwise. Once every tile's level is done it goes back to the main menu and quits.
// It survives scene loads and starts a fresh routine for each screen; full-screen ads it closes
// as a player would (in the levels the level driver does).

#include <memory>
#include <set>
#include <string>

#include "content/autopilot/AdCloser.h"
#include "content/autopilot/ScreenDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace content {

class CampaignAutopilot : public eng::Behaviour {
public:
    void awake() override;
    void update() override;

    // What the driver has seen: the levels it completed and the jets it bought.
    const std::set<std::string>& completed() const { return completed_; }
    int jetsBought() const { return jetsBought_; }

private:
    void onScene(const std::string& scene);
    bool campaignDone() const;

    eng::Coroutine menu();
    eng::Coroutine store();
    eng::Coroutine levelSelection();
    eng::Coroutine briefing();
    eng::Coroutine level(std::string scene);

    AdCloser adCloser_;
    std::unique_ptr<drive::Hands> hands_; // made as the driver is created
    std::string scene_;
    // An object of the driver's own in the current scene: it goes with the scene, so a replay
    // that reloads the same scene is seen as a new one.
    eng::Handle<eng::GameObject> marker_;
    eng::CoroutineId routine_ = 0;
    int menuVisits_ = 0;
    int storeVisits_ = 0;
    int jetsBought_ = 0;
    std::set<std::string> completed_;
};

} // namespace content
