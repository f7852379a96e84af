/*
 * Sets the three buttons from one flag on every update, so visibility set elsewhere is
 * overwritten.
 */
#include "game/frontend/ShowCase.h"

#include "engine/core/GameObject.h"

namespace game {

void ShowCase::changeView() { sc = !sc; }

void ShowCase::update() {
    for (const auto* button : {&Nextb, &Previousb, &Play})
        if (*button) (*button)->setActive(!sc);
}

} // namespace game
