#pragma once
// The mobile-ads service as the game sees it: initialise, requests, banner views, the
// full-screen kinds (interstitial, rewarded, rewarded interstitial, app open), their per-ad
// notifications and response information, and the application-state notifier.
//
// Notifications may arrive on any thread. Whoever handles one hands it to the main thread (the
// World's main-thread queue) before it touches game state; the handlers given to an ad are set
// on the main thread before the call that can raise them.
//
// Desktop and test builds run the test-ads service (TestAds.h) behind this interface. An
// Android build puts the vendor's SDK behind the very same interface, and nothing above it
// changes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class World;

struct AdRequest {
    std::string keyword; // an optional targeting keyword
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// What an impression earned: the value in millionths of the currency unit.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class AppState { Background, Foreground };
enum class ScreenOrientation { Portrait, Landscape };
enum class AdPosition { Top, Center, Bottom };

// "Background" or "Foreground".
const char* appStateName(AppState state);
const char* adKindName(AdKind kind);

// Banner sizes in density-independent points.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize banner() { return {320, 50}; }
    static AdSize mediumRectangle() { return {300, 250}; }
};

struct FullScreenAdEvents {
    std::function<void(AdValue)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(AdError)> failedToShow;
};

class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual AdKind kind() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool canShow() const = 0;
    virtual void setEvents(FullScreenAdEvents events) = 0;
    // The rewarded kinds call onReward when the user has earned the reward; the others ignore it.
    virtual void show(std::function<void(AdReward)> onReward = {}) = 0;
    // No notification of this ad arrives after destroy.
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
};

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(AdError)> failedToLoad;
    std::function<void(AdValue)> paid;
    std::function<void()> impression;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void setEvents(BannerEvents events) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

// Exactly one of ad and error is set.
using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
using AppStateListener = std::function<void(AppState)>;

class MobileAds {
  public:
    virtual ~MobileAds() = default;

    // The World's ads service; null when it has none.
    static MobileAds* of(World& world);

    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual void load(AdKind kind, const std::string& unitId, const AdRequest& request,
                      AdLoadCallback done,
                      ScreenOrientation orientation = ScreenOrientation::Landscape) = 0;
    // Returns an id for removeAppStateListener.
    virtual int addAppStateListener(AppStateListener listener) = 0;
    virtual void removeAppStateListener(int id) = 0;
};

// "ca-app-pub-", 16 digits, "/", 10 digits.
bool isAdUnitId(const std::string& unitId);

} // namespace eng
