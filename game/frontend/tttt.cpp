/*
 * Polls the held state of Space each frame and calls the weapon, provided both input and weapon
 * exist.
 */
#include "game/frontend/tttt.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/WeaponLauncher.h"

namespace game {

void tttt::update() {
    const eng::Input* input = eng::Input::of(world());
    if (input && input->getKey(eng::KeyCode::Space) && wp) wp->Shoot();
}

} // namespace game
