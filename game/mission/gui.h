#pragma once
// The HUD controller of the older rail levels "Scene1" to "Scene6": the player's jet rides a
// rig behind a target that flies a waypoint path, and the target getting away is the failure.
// Every frame (not late) it asks, in this order: is no enemy jet left (complete), has the
// target's mover reached `EndPoint` or the player's jet gone (failed). The countdown running
// out fails nothing here; it only sets the star value.
//
// Unlike gui1 it shows the failed panel and freezes at once, says what happened on the radio
// ("target escaped") and, 2.1 s of real time later, calls the mission failed. It leaves without
// ads or waits, and its pause menu freezes the game a moment after it shows.

#include "engine/core/Coroutine.h"
#include "game/mission/LevelHudController.h"

namespace game {

class Booster;
class FireController;

class gui : public LevelHudController {
public:
    int EndPoint = 0;                    // the target's waypoint index at which it has got away
    eng::Handle<eng::Text> speedText;    // speed read-out
    eng::Handle<eng::GameObject> Crshr;  // the object tagged "Crosshair"
    eng::Handle<eng::GameObject> BoosterBundle;

    // Seconds of real time from the failed panel to the mission-failed call: the game is
    // frozen by then, so a game-time delay would never run out.
    static constexpr float FailedCallDelay = 2.1f;

    void awake() override;
    void start() override;
    void update() override;

    void pause() override;
    void unpause() override;
    void dialg() override;
    void MFsound();
    void unlockNextLevel() override;
    void next() override;
    void replay() override;
    void Menu() override;
    void FireGMissile() override;

    // The target's mover has reached `EndPoint`.
    bool targetEscaped() const;

protected:
    void afterGuidedShot(WeaponLauncher& launcher) override;
    void beforeAnnouncing() override;

private:
    void completionRule();
    void failureRule();
    void readouts();

    bool offersClosed() const;
    FireController* fireController() const;
    Booster* booster() const;
    eng::Coroutine failedCall();
};

} // namespace game
