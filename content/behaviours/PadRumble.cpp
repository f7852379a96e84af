#include "content/behaviours/PadRumble.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/combat/DamageManager.h"
#include "game/combat/WeaponLauncher.h"

namespace content {

float PadRumble::hitStrength(int damage) {
    return std::clamp(0.4f + static_cast<float>(damage) / 50.0f, 0.4f, 1.0f);
}

// Compares with the last frame: a drop in hit points is a hit (the first frame only takes the
// hit points the level gave the jet), a shot more is a launch.
void PadRumble::lateUpdate() {
    eng::Device* device = eng::Device::of(world());
    if (const auto* h = hull.get()) {
        if (hp_ >= 0 && h->HP < hp_ && device) device->rumble(hitStrength(hp_ - h->HP), HitSeconds);
        hp_ = h->HP;
    }
    shots_.resize(missiles.size(), 0);
    for (std::size_t i = 0; i < missiles.size(); ++i) {
        const auto* m = missiles[i].get();
        if (!m) continue;
        if (m->shotsFired > shots_[i] && device) device->rumble(LaunchStrength, LaunchSeconds);
        shots_[i] = m->shotsFired;
    }
}

} // namespace content
