#pragma once
// Helpers that HUD and menu controls bind to: step the opacity of the highlighted picture up or
// down, fit a panel around its children, log clicks. The remaining operations are kept for the
// controls that name them and do nothing.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {
class AudioSource;
class Button;
class Image;
class RectTransform;
} // namespace eng

namespace game {

class Key : public eng::Behaviour {
public:
    static constexpr float OpacityStep = 0.1f;
    static constexpr float OpacityFloor = 0.3f;

    std::vector<eng::Handle<eng::GameObject>> objectsInFocusCurrently;
    int pingIndexForMultiplePings = 0; // 1-based; 0 is the last one
    bool forward = true;
    std::vector<eng::Handle<eng::RectTransform>> children;

    // Panels and objects some controls point at; no working operation reads them.
    eng::Handle<eng::GameObject> pausePanel, completePanel, failPanel, revivePanel, rewardPanel,
        mainMenuPanel, allCanvases, player, touchButton;
    eng::Prefab enemyPrefab;
    eng::Handle<eng::AudioSource> clickSound, clickSound2;
    eng::Handle<eng::Button> button;

    void increaseOpactity();
    void decreaseOpactity();
    void CheckForChanges();
    void doTweenTEst();
    void playbuttonClick();

    void zoomToggle() {}
    void painFade() {}
    void disableControlOnLastBullet() {}
    void grenadeAmmoSetting() {}
    void giveAllWeaponAndAmmo() {}
    void setAmmoInGameStart() {}
    void swapGunGamePlay() {}
    void autoSelectNextGun() {}
    void rateUs() {}
    void playerTracers() {}
    void muzzleEffectPlayer() {}
    void gunSpecs() {}
    void gunSelection() {}
    void autoShoot() {}
    void muzzleEffectEnemy() {}
    void healthKit() {}
    void failedPausedComplete() {}
    void complete() {}
    void failed() {}
    void lessCashWatchVideo() {}
    void testing() {}
    void splash() {}
    void grenade() {}
    void respawn() {}
    void gamePlayReward() {}
    void snapToScroll() {}
    void pickup() {}
    void doubleReward() {}
    void gunAnimationShashka() {}
    void healthBarScreenSpace() {}
    void qualityLevel() {}
    void setEnvObjectsForLevel() {}
    void toggleSprintButton() {}
    void pingKeyObject() {}
    void doIt() {}
    void pingAllCanvasesObject() {}
    void pingCompleteRewardPanelObject() {}
    void pingFailedPanelObject() {}
    void pingRevivePanelObject() {}
    void pingCompletePanelObject() {}
    void pingAccessibleObjectHandlerObject() {}
    void pingUIHandlerV2Object() {}
    void pingPlayerObject() {}
    void pingCurrentOrFirstWeapon() {}
    void pingBulletPrefeb() {}
    void pingEnemyPrefeb() {}
    void pingThroughObjectsInFocusCurrently() {}
    void enemyBulletsMissedEffects() {}
    void activateSlowmoBackstab() {}
    void removeClickAudioSourcePlay() {}
    void addClickAudioSourcePlay() {}

private:
    // The picture of the object in focus, or null (with the reason in the log).
    eng::Image* imageInFocus();
    static void redraw(eng::Image& image);
};

} // namespace game
