#pragma once
// Shakes the player's gamepad when the jet is hit (harder the more it lost) and when a missile
// leaves its pods or the guided launcher. The device lets it through only while the player
// keeps vibration on.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {
class DamageManager;
class WeaponLauncher;
} // namespace game

namespace content {

class PadRumble : public eng::Behaviour {
public:
    eng::Handle<game::DamageManager> hull;
    std::vector<eng::Handle<game::WeaponLauncher>> missiles;

    static constexpr float HitSeconds = 0.25f;
    static constexpr float LaunchStrength = 0.35f;
    static constexpr float LaunchSeconds = 0.15f;

    void lateUpdate() override;
    // How hard a hit that took `damage` points shakes the pad (0 to 1).
    static float hitStrength(int damage);

private:
    int hp_ = -1; // not seen yet
    std::vector<int> shots_;
};

} // namespace content
