/*
 * Compares the lock state with the sound every frame and acts only when they disagree, so a tone
 * already playing is not restarted.
 */
#include "content/behaviours/LockTone.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/combat/WeaponLauncher.h"

namespace content {

bool LockTone::locked() const {
    return launcher && launcher->target && launcher->Ammo >= 1 && time().timeScale != 0.0f;
}

void LockTone::update() {
    if (!tone) return;
    const bool on = locked();
    if (on && !tone->isPlaying()) tone->play();
    if (!on && tone->isPlaying()) tone->stop();
}

} // namespace content
