// SDL events built by hand and fed to Input, as the event pump would: no display needed.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "InputFixture.h"

using namespace eng;

namespace {
// Zeroes the whole event first, so the fields left unset hold 0. The state follows from the type,
// so a caller cannot build a press marked as released.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
// x and y count from the top left of the window, as SDL reports them. The window id stays 0 unless
// the caller sets it, and `which` tells a real mouse from one that SDL synthesises out of touches.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downward.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// The pad's instance id stays 0 here and in padButton; the removal event later names that same id.
SDL_Event padAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
SDL_Event padButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}
} // namespace

TEST_F(InputTest, SdlKeysMapToKeyCodesAndRepeatsAreNotNewPresses) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Two keycodes share Escape. Each case ends with a release, so the key is up again before the
    // second one presses it.
    const Case cases[] = {{SDLK_g, KeyCode::G},
                          {SDLK_c, KeyCode::C},
                          {SDLK_SPACE, KeyCode::Space},
                          {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_3, KeyCode::Alpha3},
                          {SDLK_F11, KeyCode::F11},
                          {SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_LSHIFT, KeyCode::LeftShift}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sym);
        input.onSdlEvent(world, key(SDL_KEYDOWN, c.sym));
        frame();
        EXPECT_TRUE(input.getKeyDown(c.key));
        // The press edge belonged to the frame before, so a repeat must leave getKey true and
        // getKeyDown false.
        input.onSdlEvent(world, key(SDL_KEYDOWN, c.sym, 1)); // auto-repeat
        frame();
        EXPECT_TRUE(input.getKey(c.key));
        EXPECT_FALSE(input.getKeyDown(c.key));
        input.onSdlEvent(world, key(SDL_KEYUP, c.sym));
        frame();
        EXPECT_TRUE(input.getKeyUp(c.key));
    }
}

TEST_F(InputTest, SdlMouseTurnsToBottomLeftOriginAndTouchMadeMouseIsIgnored) {
    input.onSdlEvent(world, mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 100));
    frame();
    // SDL's y of 100 from the top becomes height - 100 from the bottom; x is unchanged.
    EXPECT_EQ(input.mousePosition(), Vec2(30, height - 100));
    // SDL numbers the right button 3, while Input counts it as button 1.
    EXPECT_TRUE(input.getMouseButtonDown(1));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // Flipped means SDL reports the opposite sign, so a y of 2 has to arrive as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.onSdlEvent(world, wheel);
    // If this click got through, it would press button 0 and move the pointer to (1, height - 1).
    // The checks below cover both effects.
    input.onSdlEvent(world,
                     mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, -2));
    EXPECT_FALSE(input.getMouseButton(0));
    EXPECT_EQ(input.mousePosition(), Vec2(30, height - 100));
}

TEST_F(InputTest, SdlMouseOnAHighDpiScreenIsCountedInDrawablePixels) {
    // A window of 400x300 points whose drawable is the screen's 800x600 pixels.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL picks its video driver during this call, so the environment variable has to be set
    // before it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("points", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Event click = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    // The id ties the click to its window and so to its scale: 800 / 400 = 2 turns (100, 50) into
    // (200, 100) from the top.
    click.button.windowID = SDL_GetWindowID(window);
    input.onSdlEvent(world, click);
    frame();
    EXPECT_EQ(input.mousePosition(), Vec2(200, height - 100));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(InputTest, SdlFingersBecomeTouchesInPixelsWithSmallIds) {
    // On the 800x600 screen, 0.25 across gives 200, and 0.25 down gives 600 - 150 = 450.
    input.onSdlEvent(world, finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f));
    // A y of 1.0 is the bottom edge, which becomes 0.
    input.onSdlEvent(world, finger(SDL_FINGERDOWN, 7002, 0.5f, 1.0f));
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).fingerId, 0);
    EXPECT_EQ(input.getTouch(0).position, Vec2(200, 450));
    EXPECT_EQ(input.getTouch(1).fingerId, 1);
    EXPECT_EQ(input.getTouch(1).position, Vec2(400, 0));
    // No mouse, key or pad event was sent, so the fingers alone hold Fire1.
    EXPECT_TRUE(input.getButton("Fire1"));

    // The lift carries its own position, and the ended touch must report that: (0.5 * 800, 0.5 *
    // 600) rather than where the finger went down.
    input.onSdlEvent(world, finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
    frame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.getTouch(0).position, Vec2(400, 300));
    // The freed id goes to the next finger.
    input.onSdlEvent(world, finger(SDL_FINGERDOWN, 7003, 0, 0));
    frame();
    // Finger 7002 still holds id 1. The new finger is last in the list even though its id is
    // lower.
    EXPECT_EQ(input.touches().back().fingerId, 0);
}

TEST_F(InputTest, SdlPadAxesAndButtonsDriveAxesFireAndTheBackKey) {
    // SDL's stick y is negative when pushed up, so the sign flips and -32767 reads as exactly +1.
    input.onSdlEvent(world, padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767)); // pushed forward
    input.onSdlEvent(world, padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    input.onSdlEvent(world, padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK));
    frame();
    EXPECT_FLOAT_EQ(input.getAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(input.getButtonDown("Fire1"));
    EXPECT_TRUE(input.getKeyDown(KeyCode::Escape));

    // Unplugging the pad lets go of everything it held.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // Matches the id that the pad events above left at zero.
    removed.cdevice.which = 0;
    input.onSdlEvent(world, removed);
    frame();
    EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f);
    // The removal must show up as ordinary release edges, so code waiting for getButtonUp or
    // getKeyUp still sees the end of the hold.
    EXPECT_TRUE(input.getButtonUp("Fire1"));
    EXPECT_TRUE(input.getKeyUp(KeyCode::Escape));
}
