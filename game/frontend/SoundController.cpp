/*
 * Reads the stored effects volume once, on waking, so later changes to the setting do not reach
 * the source from here.
 */
#include "game/frontend/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

void SoundController::awake() {
    if (auto* source = getComponent<eng::AudioSource>())
        source->volume = settings().getFloat(keys::Sound);
}

} // namespace game
