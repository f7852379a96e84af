#include "content/autopilot/CampaignAutopilot.h"

#include <algorithm>

#include "content/autopilot/Autopilot.h"
#include "content/autopilot/ScreenDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/frontend/StoreCatalogue.h"
#include "game/mission/Mission2.h"
#include "game/state/Keys.h"
#include "game/state/MissionHud.h"
#include "game/state/Scenes.h"
#include "game/state/StoredRules.h"

namespace content {

namespace {
using namespace drive;
namespace scenes = game::scenes;

constexpr double kSwapSeconds = 2.4;   // a store transition, texts included
constexpr double kReadSeconds = 1.0;   // a glance at a screen before the next tap
constexpr int kJets = static_cast<int>(game::StoreJets.size());

// The cheapest jet not owned yet that `cash` pays for, or -1.
int cheapestAffordable(const eng::SettingsStore& store, int cash) {
    int best = -1;
    for (int i = 1; i < kJets; ++i) {
        const auto& jet = game::StoreJets[static_cast<std::size_t>(i)];
        if (!game::jetOwned(store, i) && jet.price <= cash &&
            (best < 0 || jet.price < game::StoreJets[static_cast<std::size_t>(best)].price))
            best = i;
    }
    return best;
}

// The most expensive jet owned.
int bestOwned(const eng::SettingsStore& store) {
    int best = 0;
    for (int i = 1; i < kJets; ++i)
        if (game::jetOwned(store, i)) best = i;
    return best;
}
} // namespace

void CampaignAutopilot::awake() {
    world().dontDestroyOnLoad(gameObject());
    hands_ = std::make_unique<drive::Hands>(world());
}

void CampaignAutopilot::update() {
    const std::string scene = world().activeSceneName();
    if (scene != scene_ || !marker_) onScene(scene);
    if (!game::findLevel(scene)) adCloser_.step(world());
}

bool CampaignAutopilot::campaignDone() const {
    return std::ranges::all_of(game::LevelSelectionTiles,
                               [this](const game::LevelTile& t) { return completed_.contains(std::string(t.scene)); });
}

void CampaignAutopilot::onScene(const std::string& scene) {
    scene_ = scene;
    marker_ = &world().createObject("Campaign Marker");
    if (routine_) stopCoroutine(routine_);
    routine_ = 0;
    eng::log::debug("campaign: on " + scene);
    if (scene == scenes::MainMenu)
        routine_ = startCoroutine(menu(), "menu");
    else if (scene == scenes::Store)
        routine_ = startCoroutine(store(), "store");
    else if (scene == scenes::MissionsNew)
        routine_ = startCoroutine(levelSelection(), "levelSelection");
    else if (scene == scenes::Briefing)
        routine_ = startCoroutine(briefing(), "briefing");
    else if (game::findLevel(scene))
        routine_ = startCoroutine(level(scene), "level");
    // The splash and the loading screen move on by themselves.
}

eng::Coroutine CampaignAutopilot::menu() {
    ++menuVisits_;
    co_await pause(kReadSeconds);
    if (campaignDone()) {
        eng::log::debug("campaign: every level is done; leaving the game");
        co_await hands_->backKey(); // the quit dialog
        co_await pause(kReadSeconds);
        co_await hands_->tap("Yes");
        co_return;
    }
    if (menuVisits_ == 1) {
        // A first look round: the volumes, then the quit dialog, which the driver declines.
        co_await hands_->tap("Settings");
        co_await pause(kReadSeconds);
        co_await hands_->tap("Down");
        co_await hands_->tap("Up");
        co_await pause(kReadSeconds);
        co_await hands_->tap("Done");
        co_await pause(kReadSeconds);
        co_await hands_->backKey();
        co_await pause(kReadSeconds);
        co_await hands_->tap("No");
        co_await pause(kReadSeconds);
    }
    co_await hands_->tap("Play");
}

eng::Coroutine CampaignAutopilot::store() {
    eng::World& w = world();
    eng::SettingsStore& s = w.settings();
    ++storeVisits_;
    co_await pause(kReadSeconds);
    // The jet to show: one to buy if the cash allows, else the best one owned. On the very
    // first visit the driver tries the first jet for sale, to see what the store says.
    const int cash = s.getInt(game::keys::Cash, 0);
    const int buy = cheapestAffordable(s, cash);
    const bool tryFirst = storeVisits_ == 1 && buy < 0;
    const int target = buy >= 0 ? buy : tryFirst ? 1 : bestOwned(s);
    for (int guard = 0; guard < kJets && s.getInt(game::keys::Helinum, 0) != target; ++guard) {
        const int at = s.getInt(game::keys::Helinum, 0);
        const int ahead = ((target - at) % kJets + kJets) % kJets;
        co_await hands_->tap(ahead <= kJets / 2 ? "Next" : "Previous");
        co_await pause(kSwapSeconds);
    }
    if (buy >= 0 || tryFirst) {
        co_await hands_->tap("Buy");
        co_await pause(kReadSeconds);
        co_await hands_->tap("Yes");
        co_await pause(kReadSeconds);
        if (game::jetOwned(s, target)) {
            ++jetsBought_;
            eng::log::debug("campaign: bought jet " + std::to_string(target));
        } else {
            co_await hands_->tap("Ok"); // not enough cash: back to the store
            co_await pause(kReadSeconds);
            co_await hands_->tap("Previous");
            co_await pause(kSwapSeconds);
        }
    }
    co_await hands_->tap(campaignDone() ? "Back" : "Play");
}

eng::Coroutine CampaignAutopilot::levelSelection() {
    eng::World& w = world();
    co_await pause(kReadSeconds);
    // Cash enough for another jet: back to the store first.
    if (cheapestAffordable(w.settings(), w.settings().getInt(game::keys::Cash, 0)) >= 0) {
        co_await hands_->tap("Back");
        co_return;
    }
    const int unlocked = game::stored::unlockedLevel(w.settings());
    int pick = 0;
    for (const game::LevelTile& t : game::LevelSelectionTiles)
        if (game::tileSelectable(t, unlocked) && !completed_.contains(std::string(t.scene))) pick = t.number;
    if (pick == 0) {
        co_await hands_->tap("Back");
        co_return;
    }
    co_await hands_->tap(std::to_string(pick));
}

eng::Coroutine CampaignAutopilot::briefing() {
    eng::World& w = world();
    // The briefing types, closes the canopy and loads the level by itself. Without a level to
    // load it would wait for ever: the driver says so and stops.
    co_await eng::waitUntil([&w] {
        auto* m = w.findObjectOfType<game::Mission2>();
        return m && m->chk1;
    });
    co_await pause(2.0);
    auto* m = w.findObjectOfType<game::Mission2>();
    if (m && !m->asyncvar) {
        eng::log::warning("campaign: the briefing has no level to load (\"" +
                          w.settings().getString(game::keys::Level) + "\"); stopping");
        w.quit();
    }
}

eng::Coroutine CampaignAutopilot::level(std::string scene) {
    eng::World& w = world();
    if (!autopilotKnown("mission")) {
        eng::log::warning("campaign: no level driver in this build; stopping in " + scene);
        w.quit();
        co_return;
    }
    startAutopilot(w, "mission");
    co_await eng::waitUntil([] { return game::MissionState::outcomeDeclared(); });
    if (game::MissionState::MComp) completed_.insert(scene);
    // The panel shows 4 s after the outcome; the game is frozen then, so wait in real time.
    co_await eng::waitRealtime(5.0);
    const auto info = game::findLevel(scene);
    const bool nextIsNew = game::MissionState::MComp && info && info->next &&
                           !completed_.contains(std::string(*info->next));
    if (!game::MissionState::MComp)
        co_await hands_->tap("Replay");
    else if (nextIsNew)
        co_await hands_->tap("Next");
    else
        co_await hands_->tap("Menu");
}

} // namespace content
