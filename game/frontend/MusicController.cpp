/*
 * Reads the stored music volume once, on waking, so later changes to the setting do not reach the
 * source from here.
 */
#include "game/frontend/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

void MusicController::awake() {
    if (auto* source = getComponent<eng::AudioSource>())
        source->volume = settings().getFloat(keys::Music);
}

} // namespace game
