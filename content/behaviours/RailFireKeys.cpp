#include "content/behaviours/RailFireKeys.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/FireController.h"
#include "game/state/ControlBindings.h"

namespace content {

void RailFireKeys::update() {
    auto* in = eng::Input::of(world());
    game::FireController* f = fire.get();
    if (!in || !f) return;
    // Switched on a change only: once fire control dropped the flag (a pause, the target
    // gone) the player presses again, as on the touch HUD.
    const bool down = game::controls::held(world(), game::controls::Action::Gun);
    if (down != held_) down ? f->fireStart() : f->fireStop();
    held_ = down;
    if (in->getKeyDown(eng::KeyCode::Tab)) f->change();
}

} // namespace content
