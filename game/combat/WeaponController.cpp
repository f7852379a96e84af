/*
 * Fires one launcher from a list by index; CurrentWeapon takes the index even when it names no
 * launcher.
 */
#include "game/combat/WeaponController.h"

#include "game/combat/WeaponLauncher.h"

namespace game {

void WeaponController::LaunchWeapon(int index) {
    CurrentWeapon = index;
    if (index < 0 || index >= static_cast<int>(WeaponLists.size())) return;
    if (auto& weapon = WeaponLists[static_cast<std::size_t>(index)]) weapon->Shoot();
}

} // namespace game
