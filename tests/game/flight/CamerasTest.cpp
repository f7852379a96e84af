#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/flight/CamController.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/CameraZoomPinch.h"
#include "game/flight/JetFlags.h"

using namespace eng;

namespace {
struct Fixture {
    World world;
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
};
} // namespace

TEST(CamController, BacksAwayWhileTheStickIsPushedAndReturnsToRest) {
    Fixture f;
    GameObject& cam = f.world.createObject("chase cam");
    cam.transform().setLocalPosition({0, 3, -12});
    auto& cc = cam.addComponent<game::CamController>();
    f.world.frame(0.02);
    EXPECT_FLOAT_EQ(cc.temp, -12);

    f.input.setVirtualAxis("Horizontal", 1);
    f.world.run(300, 1.0 / 60);
    const float pulled = cam.transform().localPosition().z;
    EXPECT_LE(pulled, -19.9f);
    EXPECT_GT(pulled, -20.2f); // it stops near -20
    EXPECT_NEAR(math::deltaAngle(0, cc.rot.z), 50, 0.5f);

    f.input.setVirtualAxis("Horizontal", 0.2f); // inside the dead band of 0.35
    f.world.run(300, 1.0 / 60);
    EXPECT_NEAR(cam.transform().localPosition().z, -12, 0.05);

    game::JetFlags::Landed = true; // on the ground it only sways
    f.input.setVirtualAxis("Horizontal", 1);
    f.world.run(60, 1.0 / 60);
    EXPECT_NEAR(cam.transform().localPosition().z, -12, 0.05);
}

TEST(CameraSwitch, KeyCTogglesTheCockpitCameraAndTheCrosshair) {
    Fixture f;
    GameObject& cockpit = f.world.createObject("cockpit");
    cockpit.setTag("cockpitcam");
    auto& cockpitCam = cockpit.addComponent<Camera>();
    GameObject& cross = f.world.createObject("crosshair");
    cross.setTag("Crosshair");
    GameObject& crossCam = f.world.createObject("crosshair cam");
    auto& sw = f.world.createObject("hud").addComponent<game::CameraSwitch>();
    sw.CrossHairCam = &crossCam;
    f.world.frame(0.02);
    EXPECT_FALSE(cockpitCam.enabled);
    EXPECT_TRUE(cross.activeSelf());

    f.input.pressKey(KeyCode::C);
    f.world.frame(0.02); // toggled at the end of this update
    f.world.frame(0.02);
    EXPECT_TRUE(game::CameraSwitch::c);
    EXPECT_TRUE(cockpitCam.enabled);
    EXPECT_FALSE(cross.activeSelf());
    EXPECT_FALSE(crossCam.activeSelf());
    f.input.releaseKey(KeyCode::C);
    f.world.frame(0.02);
    EXPECT_TRUE(game::CameraSwitch::c); // holding or releasing does not toggle again
}

TEST(CameraZoomPinch, StepsTheFieldOfViewWithinFortyToNinety) {
    Fixture f;
    GameObject& camObj = f.world.createObject("cam");
    auto& cam = camObj.addComponent<Camera>();
    cam.fieldOfView = 60;
    auto& pinch = f.world.createObject("pinch").addComponent<game::CameraZoomPinch>();
    pinch.selectedCamera = &camObj;
    f.input.beginTouch(0, {900, 500});
    f.input.beginTouch(1, {1000, 500});
    f.world.frame(1.0 / 60);
    // Fingers move apart: zoom in, 4 degrees a frame, never below 40.
    for (int i = 1; i <= 10; ++i) {
        f.input.moveTouch(0, {900.0f - 10.0f * static_cast<float>(i), 500});
        f.input.moveTouch(1, {1000.0f + 10.0f * static_cast<float>(i), 500});
        f.world.frame(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(cam.fieldOfView, 40);
    // Together again: zoom out up to 90.
    for (int i = 1; i <= 20; ++i) {
        f.input.moveTouch(0, {800.0f + 4.0f * static_cast<float>(i), 500});
        f.input.moveTouch(1, {1100.0f - 4.0f * static_cast<float>(i), 500});
        f.world.frame(1.0 / 60);
    }
    EXPECT_FLOAT_EQ(cam.fieldOfView, 90);
}
