/*
 * Adds a starting tile to the shared tile selection and widens which tiles display as open;
 * presses and loading stay with TileSelector.
 */
#include "game/mission/MissionNew.h"

#include <string>

#include "engine/core/World.h"
#include "game/state/Keys.h"

namespace game {

void MissionNew::start() {
    findFollowers();
    if (ad) ad->play();
    const int unlocked = settings().getInt(keys::UnLockedLevel, 1);
    if (unlocked < 1 || unlocked > 7) return;
    // lastTile returns temp, so load would act on this tile even before a press.
    temp = std::to_string(unlocked);
    pointAt(world().find(temp.get()));
    showOpen(true);
}

bool MissionNew::showsOpen(std::string_view tileName, int unlockedLevel) const {
    // This affects the display alone: load still asks tileSelectable.
    return tileName == "0a" || TileSelector::showsOpen(tileName, unlockedLevel);
}

} // namespace game
