/*
 * Answers whether a jet is owned by looking up its key in the settings; an index outside the table
 * counts as not owned.
 */
#include "game/frontend/StoreCatalogue.h"

#include "engine/store/SettingsStore.h"

namespace game {

bool jetOwned(const eng::SettingsStore& store, int index) {
    // Has to come first: entry 0 has no key, and the last line dereferences the key without
    // testing it.
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(StoreJets.size())) return false;
    return store.getInt(*StoreJets[static_cast<std::size_t>(index)].ownershipKey) == 1;
}

} // namespace game
