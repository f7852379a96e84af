#pragma once
// The weapon switcher of a jet the game flies: its launchers in a list, the one chosen last,
// and a trigger by index.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class WeaponLauncher;

class WeaponController : public eng::Behaviour {
public:
    std::vector<eng::Handle<WeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;

    // Chooses the weapon and fires it when the index names a launcher.
    void LaunchWeapon(int index);
};

} // namespace game
