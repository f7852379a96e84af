#pragma once
// What both fire controllers share: the player's gun and missile launchers, the ammunition
// read-outs, the spare-missile reserve kept in "Missiles", and the missile offer that freezes
// the game when the launcher runs dry.
//
// The offer is idle (chk3 clear), pending (chk3 set, showMissileBundle due 1 s later) or
// showing (panel up, time scale 0); closeMissileBundle brings it back to idle.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class WeaponLauncher;

class FireControl : public eng::Behaviour {
public:
    bool chk = false; // missile (or selected weapon) fire held; the HUD clears it on failure
    eng::Handle<eng::Text> bulletCounter;
    eng::Handle<eng::Text> MissileCounter;
    float temp = 0;  // gun ammunition at start: the 100 % mark
    float temp2 = 0; // missile ammunition at start, reserve included: the 100 % mark
    eng::Handle<eng::GameObject> leftmissile, Rightmissile;
    float t = 0; // game time the reserve was last spent
    eng::Handle<eng::GameObject> topBar;
    bool chk3 = false; // the missile offer is pending or showing
    eng::Handle<eng::GameObject> MissileBundle;

    void showMissileBundle();
    void closeMissileBundle();

    // The read-outs' arithmetic. A mark of 0 (a launcher that started empty) reads 0.
    static float percentOf(int ammo, float mark);
    // The gun's read-out, rounded to one decimal: "66.7%", "100%".
    static std::string gunReadout(int ammo, float mark);
    // The missiles' read-out is cut to a whole number: "66%".
    static int missilePercent(int ammo, float mark);

protected:
    static constexpr const char* GunTag = "gunl";
    static constexpr const char* MissileTag = "missilel";

    WeaponLauncher* launcherTagged(const char* tag) const;
    // Adds the stored reserve to the missile launcher and takes the 100 % marks.
    void loadReserve();
    void takeMarks();
    // With the last enemy gone fire stops by itself; the "Scene6" finale keeps its missiles.
    bool missilesMayKeepFiring() const;
    bool enemyLeft() const;
    // Shoots `launcher`; when it is the missile launcher, books the shot against the reserve
    // and makes the offer once it is empty.
    void fireMissiles(WeaponLauncher* launcher);
    // Writes both read-outs and hides the missile indicators once the missiles are gone.
    // Returns the missile percentage, none when there is no player or missile launcher.
    std::optional<int> showReadouts();
    // The launcher the offer reloads as it closes.
    virtual WeaponLauncher* offeredLauncher() const = 0;
    virtual void closing() {}

private:
    void offerWhenEmpty(const WeaponLauncher& missiles);
    void spendReserve(const WeaponLauncher& missiles, int ammoBefore);
    float now() const;
};

} // namespace game
