/*
 * Reduces keys and mouse to one held state per trigger and calls the fire control only when that
 * state changes.
 */
#include "game/combat/DesktopFireControls.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/state/ControlBindings.h"

namespace game {

namespace {
constexpr int LeftMouse = 0;
constexpr int RightMouse = 1;
} // namespace

// With no UI system there is no widget to hit, so the click counts as off the HUD.
bool DesktopFireControls::offHud() const {
    auto* ui = eng::UiSystem::of(world());
    auto* in = eng::Input::of(world());
    return !ui || !in || ui->raycast(world(), in->mousePosition()) == nullptr;
}

// The HUD is tested only on the press: dragging onto a widget keeps firing, dragging off one never
// starts. Input must exist, which update() checks first.
bool DesktopFireControls::mouseHeld(Trigger& trigger, int button) const {
    auto* in = eng::Input::of(world());
    if (in->getMouseButtonDown(button)) trigger.mouse = offHud();
    if (!in->getMouseButton(button)) trigger.mouse = false;
    return trigger.mouse;
}

void DesktopFireControls::update() {
    auto* in = eng::Input::of(world());
    FireController1* f = fire.get();
    if (!in || !f) return;
    using controls::Action;
    const bool gun = controls::held(world(), Action::Gun) || mouseHeld(gun_, LeftMouse);
    const bool missiles = controls::held(world(), Action::Missile) || mouseHeld(missiles_, RightMouse);
    if (gun != gun_.held) gun ? f->fireStartf() : f->fireStopf();
    if (missiles != missiles_.held) missiles ? f->fireStart() : f->fireStop();
    gun_.held = gun;
    missiles_.held = missiles;
}

} // namespace game
