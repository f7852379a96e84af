/*
 * Reads the stored unlock once, at start, and sets the locks, stars and current-level marker of
 * six buttons from it; after that only the back key is watched. Level numbers count from 1 and
 * each helper subtracts 1 for its array. Empty handles are skipped.
 */
#include "game/mission/Levels.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/mission/ChildLookup.h"
#include "game/state/Keys.h"

namespace game {

// Every level the unlock reaches opens, sixth included: completing the fifth level unlocks the
// sixth, and its star is stored like the others.
void Levels::start() {
    const int unlocked = settings().getInt(keys::UnLockedLevel, 1);
    for (int k = 1; k <= 6; ++k) {
        // A stored unlock of 3 passes for k = 1 and 2 and opens buttons 2 and 3. The limit of 5
        // keeps k + 1 inside the six buttons.
        if (unlocked > k && k <= 5) openButton(k + 1);
        showStar(k);
    }
    markCurrent(1, false);
    // At 1, or above 6, no marker is switched on.
    if (unlocked >= 2 && unlocked <= 6) markCurrent(unlocked, true);
}

void Levels::update() {
    const eng::Input* input = eng::Input::of(world());
    if (input && input->getKeyDown(eng::KeyCode::Escape)) world().loadScene(backScene);
}

void Levels::openButton(int level) {
    eng::Button* button = Level[static_cast<std::size_t>(level - 1)].get();
    if (!button) return;
    button->setEnabled(true);
    button->interactable = true;
    setChildActive(button->gameObject(), "Lock", false);
    setChildActive(button->gameObject(), "Text", true);
}

void Levels::showStar(int level) {
    const auto i = static_cast<std::size_t>(level - 1);
    if (eng::Image* bg = Starbg[i].get()) bg->gameObject().setActive(true);
    eng::Image* star = Star[i].get();
    if (!star) return;
    star->gameObject().setActive(true);
    star->setFillAmount(settings().getFloat(keys::Stars[i]));
}

void Levels::markCurrent(int level, bool on) {
    eng::Button* button = Level[static_cast<std::size_t>(level - 1)].get();
    if (!button) return;
    setChildActive(button->gameObject(), "Image1", on);
    setChildActive(button->gameObject(), "Image2", on);
}

} // namespace game
