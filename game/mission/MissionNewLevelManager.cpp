/*
 * Sets the lock overlays and highlights from the stored unlock once, at start, and adds analytics
 * and the back key to the shared tile selection. A press runs through TileSelector, whose load
 * calls selected for an open tile. lockOf and highlightOf turn tile numbers into members so that
 * start can loop.
 */
#include "game/mission/MissionNewLevelManager.h"

#include <array>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ads/AdsAdopter.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/state/Keys.h"

namespace game {

namespace {
void setActive(const eng::Handle<eng::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
} // namespace

eng::Handle<eng::GameObject>& MissionNewLevelManager::lockOf(int k) {
    // The array holds pointers to the members, so the returned reference stays valid after the
    // local array is gone. Tile 2 is at index 0; k must lie within 2 to 7.
    const std::array locks{&level2Lock, &level3Lock, &level4Lock,
                           &level5Lock, &level6Lock, &level7Lock};
    return *locks[static_cast<std::size_t>(k - 2)];
}

eng::Handle<eng::GameObject>& MissionNewLevelManager::highlightOf(int k) {
    const std::array highlights{&levAnim1, &levAnim2, &levAnim3, &levAnim4,
                                &levAnim5, &levAnim6, &levAnim7};
    return *highlights[static_cast<std::size_t>(k - 1)];
}

void MissionNewLevelManager::start() {
    findFollowers();
    const int unlocked = settings().getInt(keys::UnLockedLevel, 1);
    if (unlocked >= 1 && unlocked <= 7) {
        // At 1 the overlays stay as the scene has them: every tile above 1 locked.
        if (unlocked >= 2)
            for (int k = 2; k <= 7; ++k) setActive(lockOf(k), k > unlocked);
        // With 3 stored, tile 3 alone is highlighted, and the loop above locks tiles 4 to 7.
        for (int k = 1; k <= 7; ++k) setActive(highlightOf(k), k == unlocked);
    }
    AdsAdopter::logEvent(events::UserEnteredInLevelSelection);
}

void MissionNewLevelManager::update() {
    const eng::Input* input = eng::Input::of(world());
    if (input && input->getKeyDown(eng::KeyCode::Escape)) back();
}

void MissionNewLevelManager::back() { world().loadScene(scenes::Store); }

void MissionNewLevelManager::selected(const LevelTile& tile) {
    AdsAdopter::logEvent(events::userSelectedLevel(tile.number));
}

} // namespace game
