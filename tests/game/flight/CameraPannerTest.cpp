#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/flight/TM.h"
#include "game/flight/TM1.h"

using namespace eng;

namespace {

// A main camera on a rig away from the origin, and a panner with a pan rectangle that holds x
// within -1..1 and leaves the second axis free.
template <class Panner> struct PanFixture {
    World world;
    Input& input = world.addSubsystem(std::make_unique<Input>(world));
    Transform* camera = nullptr;
    Panner* panner = nullptr;

    PanFixture() {
        BuildScope build(world);
        GameObject& rig = world.createObject("rig");
        rig.transform().setPosition({100, 50, 100});
        GameObject& cam = world.createObject("camera", &rig.transform());
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        camera = &cam.transform();
        panner = &world.createObject("panner").addComponent<Panner>();
        panner->minX = -1;
        panner->maxX = 1;
        panner->minY = -500;
        panner->maxY = 500;
    }
    void frames(int n) { world.run(n, 1.0 / 60); }
    // One finger drags 100 pixels left and 100 up, then rests on the screen.
    void dragLeftAndUp() {
        frames(1); // the panner starts listening
        input.beginTouch(0, {500, 500});
        frames(1);
        input.moveTouch(0, {400, 600});
    }
};

struct Expect {
    int axis;   // the panner's second axis: 1 = y, 2 = z
    float rate; // how fast the camera follows the drag
};

template <class Panner> void pansWithTheDragWhileFireIsHeld(Expect e) {
    struct Case {
        const char* what;
        bool fire, zoom, moves;
    };
    for (const Case& c : {Case{"fire held", true, false, true}, Case{"fire not held", false, false, false},
                          Case{"zooming", true, true, false}}) {
        SCOPED_TRACE(c.what);
        PanFixture<Panner> f;
        f.panner->zoom = c.zoom;
        if (!c.fire) {
            // Fingers hold "Fire1" by default; this scene binds it to nothing a finger does.
            ButtonBinding gamepadOnly;
            gamepadOnly.name = "Fire1";
            gamepadOnly.gamepadButtons = {GamepadButton::A};
            f.input.bindButton(gamepadOnly);
        }
        f.dragLeftAndUp();
        const int frames = 30;
        f.frames(frames);
        const Vec3 local = f.camera->localPosition();
        // A drag to the left moves the camera right, held at the rectangle's edge.
        EXPECT_FLOAT_EQ(local.x, c.moves ? 1.0f : 0.0f);
        const float along = 100 * e.rate * frames / 60.0f;
        EXPECT_NEAR(local[e.axis], c.moves ? along : 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(local[3 - e.axis], 0.0f);
    }
}

template <class Panner> void glidesOutAfterTheFingerLifts(Expect e) {
    PanFixture<Panner> f;
    f.dragLeftAndUp();
    f.frames(10);
    f.input.endTouch(0);
    f.frames(1);
    EXPECT_TRUE(f.panner->FingerUp);
    const float lifted = f.camera->localPosition()[e.axis];
    f.frames(120);
    const float glided = f.camera->localPosition()[e.axis] - lifted;
    // The drag dies away by 5/60 of itself per frame, from the frame the finger lifted: the
    // camera coasts a little under a fifth of a second's travel.
    const float q = 1 - 5 / 60.0f;
    const float coast = 100 * e.rate / 5 * q * q;
    EXPECT_NEAR(glided, coast, 0.02f * coast);
    const float settled = f.camera->localPosition()[e.axis];
    f.frames(60);
    EXPECT_NEAR(f.camera->localPosition()[e.axis], settled, 1e-3f);
}

} // namespace

TEST(TM1, PansOverTheGroundWhileFireIsHeld) { pansWithTheDragWhileFireIsHeld<game::TM1>({2, 0.035f}); }
TEST(TM, PansUpTheScreenPlaneFasterWhileFireIsHeld) {
    pansWithTheDragWhileFireIsHeld<game::TM>({1, 0.15f});
}
TEST(TM1, GlidesOutAfterTheFingerLifts) { glidesOutAfterTheFingerLifts<game::TM1>({2, 0.035f}); }
TEST(TM, GlidesOutAfterTheFingerLifts) { glidesOutAfterTheFingerLifts<game::TM>({1, 0.15f}); }
