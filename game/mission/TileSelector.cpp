/*
 * Carries a tile press through in two stages: press records the name, moves the followers and
 * updates the lock display at once, and load decides after the delay. Subclasses supply the tile
 * table and the stored name. Display and decision are separate checks, since showsOpen can be
 * overridden while load asks tileSelectable.
 */
#include "game/mission/TileSelector.h"

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "game/flight/SmoothFollow2D1.h"
#include "game/frontend/UiSounds.h"
#include "game/state/Keys.h"

namespace game {

namespace {
void follow(const eng::Handle<eng::GameObject>& follower, eng::GameObject* tile) {
    if (!follower) return;
    if (auto* f = follower->getComponent<SmoothFollow2D1>()) f->target = tile;
}
} // namespace

void TileSelector::findFollowers() {
    Pointer = world().find("Pointer");
    Tracker = world().find("Tracker");
}

void TileSelector::pointAt(eng::GameObject* tile) {
    follow(Pointer, tile);
    follow(Tracker, tile);
}

void TileSelector::showOpen(bool open) {
    if (Play)
        if (auto* image = Play->getComponent<eng::Image>()) image->sprite = open ? Unlocked : Locked;
    if (LockIM) LockIM->setActive(!open);
}

bool TileSelector::showsOpen(std::string_view tileName, int unlockedLevel) const {
    auto tile = findTile(tiles(), tileName);
    // Tile 1 displays as open even when no unlock is stored and press passes 0.
    return tileName == "1" || (tile && tileSelectable(*tile, unlockedLevel));
}

void TileSelector::OnMouseDown() { press(gameObject()); }

void TileSelector::press(eng::GameObject& tile) {
    lastTile() = tile.name();
    ZR_INVOKE(load, LoadDelay);
    if (ad) ad->play();
    pointAt(&tile);
    showOpen(showsOpen(tile.name(), settings().getInt(keys::UnLockedLevel, 0)));
}

void TileSelector::load() {
    // The name is read now, not at the press: pressing tile 3 and then tile 4 within the delay
    // makes load act on tile 4.
    auto tile = findTile(tiles(), lastTile());
    if (tile && tileSelectable(*tile, settings().getInt(keys::UnLockedLevel, 0))) {
        // Stored before the briefing scene loads, because TypeWriter picks its text by this key.
        settings().setString(keys::Level, tile->scene);
        world().loadScene(scenes::Briefing);
        selected(*tile);
        playClick(world(), click);
        return;
    }
    if (eng::Device* device = eng::Device::of(world())) device->vibrate();
    playClick(world(), clickb);
    playClick(world(), click);
}

} // namespace game
