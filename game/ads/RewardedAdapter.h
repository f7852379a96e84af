#pragma once
// What the two rewarded adapters of the mobile-ads network share: load at start, reload after
// every closed ad and after an ad that failed to open, show only a loaded ad, and hand each
// earned reward to the ads manager. A failed load is not retried, and a show without a loaded
// ad does nothing at all. Each kind writes its own log texts.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/MobileAds.h"

namespace game {

class RewardedAdapter : public eng::Behaviour {
  public:
    std::string _adUnitId; // empty: the kind's test unit
    bool testMode = false;
    // The targeting keyword every request carries.
    std::string keyword = "arcade flight game";

    void start() override;

  protected:
    struct Texts {
        const char* loading;
        const char* loadFailed;
        const char* loaded;
        const char* closed;
        const char* openFailed;
        const char* rewarded; // "... rewarded the user.", before " Type: ..."
    };
    RewardedAdapter(eng::AdKind kind, const char* testUnit, const Texts& texts)
        : kind_(kind), testUnit_(testUnit), texts_(texts) {}

    // The loaded ad, kept under the name each kind gives it.
    virtual std::shared_ptr<eng::FullScreenAd>& held() = 0;

    void load();
    bool show();

  private:
    void onLoaded(std::shared_ptr<eng::FullScreenAd> ad, std::optional<eng::AdError> error);
    void onClosed();
    void onOpenFailed(eng::AdError error);
    void onReward(eng::AdReward reward);

    eng::AdKind kind_;
    const char* testUnit_;
    Texts texts_;
    std::string unitId_;
};

// "1", "2.5": an amount as a player reads it.
std::string rewardAmountText(double amount);

} // namespace game
