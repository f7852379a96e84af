#include "game/combat/FireControl.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/combat/WeaponLauncher.h"
#include "game/state/Keys.h"
#include "game/state/MissionHud.h"
#include "game/state/StoredRules.h"

namespace game {

namespace {
void show(const eng::Handle<eng::GameObject>& h, bool on) {
    if (auto* o = h.get()) o->setActive(on);
}
int storedReserve(const eng::SettingsStore& s) { return s.getInt(keys::Missiles, 0); }
} // namespace

float FireControl::now() const { return static_cast<float>(time().time); }

float FireControl::percentOf(int ammo, float mark) {
    // A launcher that starts empty has no 100 % mark; dividing by it would read inf or NaN.
    if (mark == 0) return 0;
    return static_cast<float>(ammo) / mark * 100.0f;
}

std::string FireControl::gunReadout(int ammo, float mark) {
    // One decimal at most, as a player reads a gauge: "62.2%", and "100%" without a point.
    const float tenths = std::round(percentOf(ammo, mark) * 10.0f) / 10.0f;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, tenths, std::chars_format::fixed, 1);
    (void)ec; // 32 characters hold any percentage of an int count
    std::string text(buf, end);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    if (text == "-0") text = "0";
    return text + "%";
}

int FireControl::missilePercent(int ammo, float mark) {
    return eng::math::truncToInt(percentOf(ammo, mark)); // toward zero
}

WeaponLauncher* FireControl::launcherTagged(const char* tag) const {
    eng::GameObject* o = world().findWithTag(tag);
    return o ? o->getComponent<WeaponLauncher>() : nullptr;
}

void FireControl::loadReserve() {
    if (WeaponLauncher* missiles = launcherTagged(MissileTag))
        missiles->Ammo = stored::saturatingAdd(missiles->Ammo, storedReserve(settings()));
}

void FireControl::takeMarks() {
    if (WeaponLauncher* gun = launcherTagged(GunTag)) temp = static_cast<float>(gun->Ammo);
    if (WeaponLauncher* missiles = launcherTagged(MissileTag))
        temp2 = static_cast<float>(missiles->Ammo);
    t = now();
}

bool FireControl::enemyLeft() const { return world().findWithTag("EnemyJet") != nullptr; }

bool FireControl::missilesMayKeepFiring() const { return world().activeSceneName() == "Scene6"; }

void FireControl::fireMissiles(WeaponLauncher* launcher) {
    if (!launcher) return;
    const int before = launcher->Ammo;
    launcher->Shoot();
    if (!launcher->gameObject().compareTag(MissileTag)) return;
    offerWhenEmpty(*launcher);
    spendReserve(*launcher, before);
}

void FireControl::offerWhenEmpty(const WeaponLauncher& missiles) {
    if (missiles.Ammo != 0 || chk3 || MissionState::outcomeDeclared()) return;
    ZR_INVOKE(showMissileBundle, 1.0f);
    chk3 = true;
}

void FireControl::spendReserve(const WeaponLauncher& missiles, int ammoBefore) {
    // The reserve pays for each missile that really leaves. Counting fire intervals instead
    // would drain the player's spare missiles without firing them, as the launcher's own
    // cadence is slower than one interval. The last missile of a load is never booked.
    const bool fired = missiles.Ammo < ammoBefore;
    if (!fired || missiles.Ammo <= 0) return;
    t = now();
    eng::log::debug("previous" + std::to_string(storedReserve(settings())));
    stored::spendOne(settings(), keys::Missiles);
}

std::optional<int> FireControl::showReadouts() {
    if (!world().findWithTag("Player")) return std::nullopt;
    if (WeaponLauncher* gun = launcherTagged(GunTag))
        if (auto* text = bulletCounter.get()) text->text = gunReadout(gun->Ammo, temp);
    WeaponLauncher* missiles = launcherTagged(MissileTag);
    if (!missiles) return std::nullopt;
    const int percent = missilePercent(missiles->Ammo, temp2);
    if (auto* text = MissileCounter.get()) text->text = std::to_string(percent) + "%";
    if (percentOf(missiles->Ammo, temp2) <= 0) {
        show(leftmissile, false);
        show(Rightmissile, false);
    }
    return percent;
}

void FireControl::showMissileBundle() {
    show(MissileBundle, true);
    freezeGame(time());
    show(topBar, false);
}

void FireControl::closeMissileBundle() {
    closing();
    show(MissileBundle, false);
    chk3 = false;
    if (WeaponLauncher* missiles = offeredLauncher()) missiles->Ammo = storedReserve(settings());
    resumeGame(time());
    show(topBar, true);
}

} // namespace game
