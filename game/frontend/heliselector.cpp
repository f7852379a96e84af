/*
 * Turns the stored jet index into a valid one on awake and activates that entry of the list,
 * leaving the other entries as the scene set them.
 */
#include "game/frontend/heliselector.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/state/Keys.h"

namespace game {

int heliselector::selectedIndex(const eng::SettingsStore& store, int count) {
    const int stored = store.getInt(keys::Helinum, 0);
    return stored >= 0 && stored < count ? stored : 0;
}

void heliselector::awake() {
    i = selectedIndex(settings(), static_cast<int>(helis.size()));
    // Index 0, the fallback, is itself out of range when the list is empty, so the bound is tested
    // again.
    if (i < static_cast<int>(helis.size()))
        if (eng::GameObject* jet = helis[static_cast<std::size_t>(i)].get()) jet->setActive(true);
}

} // namespace game
