#pragma once
// Switches between the chase view (crosshair shown) and the cockpit view; key C or the view
// button toggles.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassStatic.h"
#include "engine/core/GameObject.h"

namespace game {

class CameraSwitch : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> CockPitCam; // found by tag "cockpitcam"
    eng::Handle<eng::GameObject> CrossHair;  // found by tag "Crosshair"
    eng::Handle<eng::GameObject> CrossHairCam;
    // Cockpit view on; read and cleared by the HUD and the fire control.
    static inline eng::ClassStatic<bool> c{false};

    void start() override;
    void update() override;
    void CockPitView();
};

} // namespace game
