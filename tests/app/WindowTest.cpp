// The game window on SDL's offscreen driver, in this process: the context it asks for and the
// screen orientations it allows.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "app/Window.h"

TEST(Window, OpensTheGlAskedForAndAllowsOnlyLandscape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const eng::GlApi api : {eng::GlApi::Desktop, eng::GlApi::Es}) {
        SCOPED_TRACE(api == eng::GlApi::Es ? "es" : "desktop");
        std::string error;
        auto window = app::Window::open(320, 180, api, error);
        ASSERT_NE(window, nullptr) << error;
        EXPECT_EQ(eng::Renderer::currentApi(), api) << eng::Renderer::glVersion();
        EXPECT_EQ(eng::Renderer::unsupportedReason(), "");
        const char* orientations = SDL_GetHint(SDL_HINT_ORIENTATIONS);
        ASSERT_NE(orientations, nullptr);
        EXPECT_STREQ(orientations, "LandscapeLeft LandscapeRight");
    }
}
