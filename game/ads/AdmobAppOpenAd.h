#pragma once
// The mobile-ads app-open ad, shown when the player comes back to the game. It loads once the
// network has started and again after each closed ad; a loaded ad keeps for four hours. In the
// first scene it gets a single attempt; in every other scene each return to the foreground shows
// it if a fresh one is loaded.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/platform/MobileAds.h"

namespace game {

class AdmobAppOpenAd : public eng::Behaviour {
  public:
    // An app-open show was attempted once: no further attempt while the first scene is active.
    static inline eng::ClassStatic<bool> showedInsplash{false};

    bool testMode = true;  // the ads manager's, taken at start
    std::string _adUnitId; // the game's app-open unit; empty: the test unit
    static constexpr double TIMEOUT = 4.0 * 60 * 60; // seconds
    double _expireTime = 0;                          // real time
    std::shared_ptr<eng::FullScreenAd> _appOpenAd;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void LoadAd();
    void ShowAd();
    bool isAppOpenAdReadyToShow() const;
    void LogResponseInfo() const;
    void OnAppStateChanged(eng::AppState state);

  private:
    void onLoaded(std::shared_ptr<eng::FullScreenAd> ad, std::optional<eng::AdError> error);
    void onPaid(eng::AdValue value);
    void onImpression();
    void onClicked();
    void onOpened();
    void onClosed();
    void onOpenFailed(eng::AdError error);
    double now() const;

    int listener_ = 0;
};

} // namespace game
