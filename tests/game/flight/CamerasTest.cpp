#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/flight/CamController.h"
#include "game/flight/CameraSwitch.h"
#include "game/flight/CameraZoomPinch.h"
#include "game/flight/JetFlags.h"
#include "game/state/MissionHud.h"

using namespace eng;

namespace {
struct Fixture {
    World world;
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
};

// A cockpit camera and a crosshair with its camera, found by tag, and the view switch.
struct ViewRig : Fixture {
    GameObject& cockpit = world.createObject("cockpit");
    Camera& cockpitCam = cockpit.addComponent<Camera>();
    GameObject& cross = world.createObject("crosshair");
    GameObject& crossCam = world.createObject("crosshair cam");
    game::CameraSwitch& sw = world.createObject("hud").addComponent<game::CameraSwitch>();
    ViewRig() {
        cockpit.setTag("cockpitcam");
        cross.setTag("Crosshair");
        sw.CrossHairCam = &crossCam;
    }
};

// A camera at a field of view of 60 and the pinch zoom on it, with two fingers down at x 900
// and 1000.
struct PinchRig : Fixture {
    GameObject& camObj = world.createObject("cam");
    Camera& cam = camObj.addComponent<Camera>();
    PinchRig() {
        cam.fieldOfView = 60;
        world.createObject("pinch").addComponent<game::CameraZoomPinch>().selectedCamera = &camObj;
        input.beginTouch(0, {900, 500});
        input.beginTouch(1, {1000, 500});
        world.frame(1.0 / 60);
    }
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
    ViewRig f;
    f.world.frame(0.02);
    EXPECT_FALSE(f.cockpitCam.enabled);
    EXPECT_TRUE(f.cross.activeSelf());

    f.input.pressKey(KeyCode::C);
    f.world.frame(0.02); // toggled at the end of this update
    f.world.frame(0.02);
    EXPECT_TRUE(game::CameraSwitch::c);
    EXPECT_TRUE(f.cockpitCam.enabled);
    EXPECT_FALSE(f.cross.activeSelf());
    EXPECT_FALSE(f.crossCam.activeSelf());
    f.input.releaseKey(KeyCode::C);
    f.world.frame(0.02);
    EXPECT_TRUE(game::CameraSwitch::c); // holding or releasing does not toggle again
}

TEST(CamController1, SwaysWithTheStickAndStaysInPlace) {
    struct Case {
        float horizontal, vertical;
        Vec3 angles; // pitch, yaw, roll it settles at
    };
    for (const Case& c : {Case{0, 0.5f, {21, 0, 0}}, Case{0.5f, 0, {0, 35, 25}},
                          Case{-1, -1, {-42, -70, -50}}}) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "," << c.vertical);
        Fixture f;
        GameObject& cam = f.world.createObject("rail cam");
        cam.transform().setLocalPosition({0, 3, -12});
        cam.addComponent<game::CamController1>();
        f.input.setVirtualAxis("Horizontal", c.horizontal);
        f.input.setVirtualAxis("Vertical", c.vertical);
        f.world.run(360, 1.0 / 60);
        const Vec3 e = cam.transform().localEulerAngles();
        EXPECT_NEAR(math::deltaAngle(0, e.x), c.angles.x, 0.05f);
        EXPECT_NEAR(math::deltaAngle(0, e.y), c.angles.y, 0.05f);
        EXPECT_NEAR(math::deltaAngle(0, e.z), c.angles.z, 0.05f);
        EXPECT_EQ(cam.transform().localPosition(), Vec3(0, 3, -12));
    }
}

// From cockpit view back to chase view (the view button), with or without the mission done.
TEST(CameraSwitch, BackInChaseViewTheCrosshairCameraWaitsForNoCompletedMission) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        ViewRig f;
        f.sw.CockPitView();
        f.world.frame(0.02);
        ASSERT_FALSE(f.crossCam.activeSelf());
        game::MissionState::MComp = complete;
        f.sw.CockPitView();
        f.world.frame(0.02);
        EXPECT_FALSE(f.cockpitCam.enabled);
        EXPECT_TRUE(f.cross.activeSelf());
        EXPECT_EQ(f.crossCam.activeSelf(), !complete);
    }
}

// The fingers move once within a frame of 1/60 s.
TEST(CameraZoomPinch, OnlyFastFingersMovingApartByMoreThanAPixelZoomIn) {
    struct Case {
        const char* name;
        float move0, move1;
        float fov;
    };
    const Case cases[] = {
        {"apart by 2 pixels", -1, 1, 56},
        {"apart by 1 pixel", -0.5f, 0.5f, 64},
        {"side by side", 10, 10, 64},
        {"together", 5, -5, 64},
        {"slow fingers, 3 pixels a second", -0.05f, 0.05f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinchRig f;
        f.input.moveTouch(0, {900 + c.move0, 500});
        f.input.moveTouch(1, {1000 + c.move1, 500});
        f.world.frame(1.0 / 60);
        EXPECT_FLOAT_EQ(f.cam.fieldOfView, c.fov);
    }
}

TEST(CameraZoomPinch, StepsTheFieldOfViewWithinFortyToNinety) {
    PinchRig f;
    Camera& cam = f.cam;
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
