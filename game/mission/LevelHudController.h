#pragma once
// What the two mission HUD controllers (gui1 of the current levels, gui of the older rail
// levels) have in common: the outcome panels and the top bar, the flight read-outs, the
// missile indicators, the one-target-remaining call, the guided-missile button with its
// cool-down, refill ring and offer, the roll buttons, the back key's order (an open offer
// first, then pause or resume) and the delayed freeze of the pause menu.
//
// Each controller keeps its own outcome rules, start-up, pause and ways out of the level.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/mission/OfferBackKey.h"
#include "game/state/MissionHud.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
} // namespace eng

namespace game {

class CameraSwitch;
class Timer;
class WeaponLauncher;

class LevelHudController : public MissionHud {
public:
    // Scene references.
    eng::Handle<eng::GameObject> MC; // complete panel
    eng::Handle<eng::GameObject> MF; // failed panel
    eng::Handle<eng::Text> AltitudeText;
    eng::Handle<eng::GameObject> Altmeter;
    eng::Handle<eng::GameObject> Speedmeter;
    eng::Handle<eng::Image> Lmissile;
    eng::Handle<eng::Image> Rmissile;
    eng::Handle<eng::GameObject> PauseMenu;
    eng::Handle<eng::GameObject> TopBar; // hidden whenever a panel or an offer covers the screen
    eng::Handle<eng::GameObject> GMissileBundle;
    eng::Handle<eng::GameObject> MissileBundle;
    eng::Handle<eng::GameObject> finalCam;

    // The guided-missile button.
    eng::Handle<WeaponLauncher> GuidedMissile; // on the object tagged "guided"
    eng::Handle<eng::Button> GuidedFire;       // its image dims when no missile is left
    eng::Handle<eng::Button> GuidedFireFiller; // its image shows while missiles are left
    eng::Handle<eng::Animator> Filler;         // refill animation, bool "fill"
    float t = 0;                               // game time of the last accepted press

    // Run-time state.
    bool flag = false; // an outcome has been declared
    bool chk = false;  // the failure call is scheduled
    bool chk2 = false; // the one-target-remaining call is scheduled
    bool Pchk = false; // the back key may resume (set only by timeStop)

    // Seconds of game time before a declared outcome shows its panel.
    static constexpr float AnnounceDelay = 4.0f;
    static constexpr float GuidedCoolDown = 1.5f;

    virtual void pause() = 0;
    virtual void unpause() = 0;
    // A window that loses focus, or a game sent to the background, pauses the level as the
    // pause button would (unless the player turned that off); only the player resumes it.
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    virtual void replay() = 0;
    virtual void Menu() = 0;
    void mediation();
    void timeStop();
    void OneRemaining();

    // Guided missile and roll buttons.
    virtual void FireGMissile();
    void closeGMissileBundle();
    void FillAgain();
    void disFiller();
    void leftRole();
    void RightRole();
    void RoleStop();

    // The fraction of the allowance left, as the star value stores it (0 to 1).
    float starValue() const;

protected:
    static void show(const eng::Handle<eng::GameObject>& h, bool on);
    static bool shown(const eng::Handle<eng::GameObject>& h);

    // The frame's shared steps.
    void showGuidedFiller();
    void watchOneRemaining();
    void missileIndicator();
    // In cockpit view the meters hide and this is false; otherwise they show and the
    // altitude text reads the player's height times `feetPerUnit`.
    bool showMeters(float feetPerUnit);
    // An open offer closes first; otherwise the key pauses, or resumes once the pause froze.
    // The pause key (and pad button) as bound does the same as the back key.
    void backKey(const ShownOffers& offers);
    // The guided-missile and recentre-tilt keys and pad buttons, while the game runs.
    void flightKeys();

    bool missileOffersClosed() const;
    // Declares the level complete and records it. With a "MissionComplete" marker in the scene
    // the panel comes with its radio call AnnounceDelay later (after `beforeAnnouncing`);
    // without one it shows at once.
    void declareComplete();
    virtual void beforeAnnouncing() {}
    // The launcher on the object tagged "guided", with `ammo` missiles; dimmed when empty.
    void armGuidedMissile(int ammo);
    void dimGuidedFire(float alpha);
    void refillGuidedButton();
    // After a shot: what the launcher's count becomes (gui1 leaves it as the launcher set it).
    virtual void afterGuidedShot(WeaponLauncher&) {}

    Timer* timer() const;
    CameraSwitch* cameraSwitch() const;

private:
    eng::Animator* playerRoll() const;
    void pauseForLostFocus();
};

} // namespace game
