// Fingers on a level's HUD as a touch screen reports them: SDL finger events on SDL's queue,
// read by the event pump into the input layer, then routed to the widgets.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "HudLevel.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/combat/FireController1.h"
#include "game/flight/JetController.h"
#include "game/state/Keys.h"

namespace {

struct TouchLevel : HudLevel {
    eng::SdlEventPump pump;

    // Steered by the on-screen stick, as a player without tilt steering plays.
    explicit TouchLevel(const char* scene = "combattest")
        : HudLevel(scene,
                   [](eng::World& w) { w.settings().setInt(game::keys::TiltControlOn, 0); }) {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        pump.addListener(*input);
        frames(30);
    }
    ~TouchLevel() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // One frame: what the screen sent is read first, as the game's frame reads it.
    void frame() {
        pump.beginFrame(world);
        frames(1);
    }
    // A screen point (pixels, y up) as the fraction of the screen SDL reports (y down).
    void finger(Uint32 type, SDL_FingerID id, eng::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / static_cast<float>(world.screenWidth());
        e.tfinger.y = 1.0f - at.y / static_cast<float>(world.screenHeight());
        e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void down(SDL_FingerID id, eng::Vec2 at) { finger(SDL_FINGERDOWN, id, at); }
    void move(SDL_FingerID id, eng::Vec2 at) { finger(SDL_FINGERMOTION, id, at); }
    void up(SDL_FingerID id, eng::Vec2 at) { finger(SDL_FINGERUP, id, at); }

    eng::GameObject& widget(const char* name) {
        eng::GameObject* go = world.find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    eng::Joystick& stick() { return *widget("Joystick").getComponent<eng::Joystick>(); }
    eng::Slider& throttle() { return *widget("Throtle").getComponent<eng::Slider>(); }
    game::FireController1& fire() {
        return *widget("HUD").getComponent<game::FireController1>();
    }
    game::JetController& jet() { return *world.findObjectOfType<game::JetController>(); }
};

} // namespace

// Each finger drives the control it came down on, whatever the others do.
TEST(TouchHud, StickFireAndThrottleFingersEachDriveTheirOwnControl) {
    for (const int fingers : {2, 3}) {
        SCOPED_TRACE(std::to_string(fingers) + " fingers");
        TouchLevel level;
        const eng::Vec2 stickAt = HudLevel::centreOf(level.widget("Joystick"));
        const eng::Vec2 gunAt = HudLevel::centreOf(level.widget("Gun Fire"));
        eng::Vec2 c[4];
        level.widget("Throtle").getComponent<eng::RectTransform>()->screenCorners(c);
        const eng::Vec2 leverLow = {(c[0].x + c[2].x) / 2, c[0].y + 10};
        const eng::Vec2 leverHigh = {leverLow.x, c[2].y - 10};

        level.down(501, stickAt);
        level.down(502, gunAt);
        if (fingers == 3) level.down(503, leverLow);
        level.frame();
        level.move(501, stickAt + eng::Vec2(0, 60));
        if (fingers == 3) level.move(503, leverHigh);
        level.frame();
        level.frame();

        EXPECT_GT(level.stick().value().y, 0.3f) << "the stick is pulled by its own finger";
        EXPECT_NEAR(level.stick().value().x, 0, 0.05f);
        EXPECT_TRUE(level.fire().chkf) << "the gun fires while its finger is down";
        if (fingers == 3) {
            EXPECT_GT(level.throttle().value(), 0.8f);
        }

        level.up(502, gunAt);
        level.frame();
        level.frame();
        EXPECT_FALSE(level.fire().chkf);
        EXPECT_GT(level.stick().value().y, 0.3f) << "lifting the fire finger leaves the stick";
        level.up(501, stickAt);
        level.frame();
        level.frame();
        EXPECT_EQ(level.stick().value(), eng::Vec2(0, 0));
        if (fingers == 3) {
            EXPECT_GT(level.throttle().value(), 0.8f) << "the lever stays where it was left";
            level.up(503, leverHigh);
            level.frame();
        }
    }
}

// A held control lets go when its finger slides off it, though the finger stays down.
TEST(TouchHud, AFingerSlidingOffAButtonReleasesIt) {
    TouchLevel level;
    const eng::Vec2 gunAt = HudLevel::centreOf(level.widget("Gun Fire"));
    const eng::Vec2 missileAt = HudLevel::centreOf(level.widget("Missile Fire"));
    level.down(601, gunAt);
    level.down(602, missileAt);
    level.frame();
    level.frame();
    ASSERT_TRUE(level.fire().chkf);
    ASSERT_TRUE(level.fire().chk);

    level.move(601, gunAt + eng::Vec2(-400, 0));
    level.move(602, missileAt + eng::Vec2(-400, 60));
    level.frame();
    level.frame();
    EXPECT_FALSE(level.fire().chkf);
    EXPECT_FALSE(level.fire().chk);
    level.up(601, gunAt + eng::Vec2(-400, 0));
    level.up(602, missileAt + eng::Vec2(-400, 60));
    level.frame();
    EXPECT_FALSE(level.fire().chkf);
}

// A sideways swipe in the open rolls the jet while another finger holds the stick, still or
// moving; the stick's own finger never rolls it.
TEST(TouchHud, SwipesRollTheJetWhileAnotherFingerHoldsTheStick) {
    for (const bool stickMoves : {false, true}) {
        SCOPED_TRACE(stickMoves ? "stick moving" : "stick held still");
        TouchLevel level;
        eng::LogCapture log;
        auto lift = [&] {
            const eng::Vec3 p = level.jet().transform().position();
            level.jet().transform().setPosition({p.x, 300, p.z});
        };
        const eng::Vec2 stickAt = HudLevel::centreOf(level.widget("Joystick"));
        level.down(701, stickAt);
        level.frame();
        for (int i = 1; i <= 6; ++i) { // the stick alone, pushed right: no roll
            if (stickMoves) level.move(701, stickAt + eng::Vec2(10.0f * static_cast<float>(i), 0));
            lift();
            level.frame();
        }
        EXPECT_FALSE(log.contains("right")) << "the stick's finger is not a swipe";

        const eng::Vec2 from{500, 500};
        level.down(702, from);
        lift();
        level.frame();
        for (int i = 1; i <= 6; ++i) {
            level.move(702, from + eng::Vec2(40.0f * static_cast<float>(i), 0));
            if (stickMoves) level.move(701, stickAt + eng::Vec2(50, 5.0f * static_cast<float>(i)));
            lift();
            level.frame();
        }
        EXPECT_TRUE(log.contains("right"));
        EXPECT_GT(level.stick().value().x, stickMoves ? 0.3f : -1.0f) << "the stick still steers";
        level.up(702, from + eng::Vec2(240, 0));
        level.up(701, stickAt);
        level.frame();
    }
}

// Two fingers in the open pinch the chase camera's view in and out while a third holds the
// stick, and the pinch rolls nothing.
TEST(TouchHud, PinchZoomsWhileAnotherFingerHoldsTheStick) {
    TouchLevel level("Scene1d");
    eng::LogCapture log;
    eng::Camera& view = *level.world.findWithTag("MainCamera")->getComponent<eng::Camera>();
    const float before = view.fieldOfView;
    const eng::Vec2 stickAt = HudLevel::centreOf(level.widget("Joystick"));
    level.down(801, stickAt);
    level.frame();
    level.move(801, stickAt + eng::Vec2(0, 50));
    const eng::Vec2 left{560, 380}, right{720, 380};
    level.down(802, left);
    level.down(803, right);
    level.frame();
    for (int i = 1; i <= 3; ++i) { // fingers apart: zoom in
        const float d = 30.0f * static_cast<float>(i);
        level.move(802, left - eng::Vec2(d, 0));
        level.move(803, right + eng::Vec2(d, 0));
        level.frame();
    }
    EXPECT_LT(view.fieldOfView, before - 8) << "zoomed in with the stick held";
    const float in = view.fieldOfView;
    for (int i = 1; i <= 2; ++i) { // and back together: zoom out
        const float d = 90.0f - 30.0f * static_cast<float>(i);
        level.move(802, left - eng::Vec2(d, 0));
        level.move(803, right + eng::Vec2(d, 0));
        level.frame();
    }
    EXPECT_GT(view.fieldOfView, in);
    EXPECT_GT(level.stick().value().y, 0.3f) << "the stick still steers";
    EXPECT_FALSE(log.contains("right") || log.contains("left")) << "a pinch is not a swipe roll";

    // The stick's finger and one finger in the open are no pinch.
    level.up(803, right);
    level.frame();
    const float held = view.fieldOfView;
    for (int i = 1; i <= 3; ++i) {
        level.move(801, stickAt + eng::Vec2(0, 50.0f + 10.0f * static_cast<float>(i)));
        level.move(802, left - eng::Vec2(40.0f * static_cast<float>(i), 0));
        level.frame();
    }
    EXPECT_EQ(view.fieldOfView, held);
    level.up(802, left);
    level.up(801, stickAt);
    level.frame();
}
