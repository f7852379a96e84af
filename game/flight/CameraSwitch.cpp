/*
 * Applies the shared flag c to the scene each frame: update sets the cockpit camera and the
 * crosshair objects to match it, then reads the view key. Because the key is read last, a press
 * changes the flag in one frame and the picture in the next.
 */
#include "game/flight/CameraSwitch.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/state/ControlBindings.h"
#include "game/state/MissionHud.h"

namespace game {

namespace {
void enableCamera(eng::GameObject* obj, bool on) {
    if (!obj) return;
    if (auto* cam = obj->getComponent<eng::Camera>()) cam->enabled = on;
}
void show(eng::GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
} // namespace

void CameraSwitch::start() {
    CockPitCam = world().findWithTag("cockpitcam");
    CrossHair = world().findWithTag("Crosshair");
}

void CameraSwitch::update() {
    const bool crosshairFound = static_cast<bool>(CrossHair);
    if (c) {
        enableCamera(CockPitCam.get(), true);
        if (crosshairFound) {
            show(CrossHair.get(), false);
            show(CrossHairCam.get(), false);
        }
    } else {
        enableCamera(CockPitCam.get(), false);
        if (crosshairFound) {
            show(CrossHair.get(), true);
            // With MissionState::MComp set, leaving the cockpit brings back the crosshair but does
            // not switch its camera on.
            if (!MissionState::MComp) show(CrossHairCam.get(), true);
        }
    }
    if (controls::down(world(), controls::Action::View)) CockPitView();
}

void CameraSwitch::CockPitView() { c = !c; }

} // namespace game
