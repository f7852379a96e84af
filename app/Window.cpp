#include "app/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/World.h"

namespace app {

namespace {
const char* const kHeadlessHint = "; run with --headless to play without a window";
const char* const kOrientations = "LandscapeLeft LandscapeRight";

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Without a display server SDL would quietly fall back to drawing nowhere; only an explicit
// SDL_VIDEODRIVER (offscreen rendering for tests and screenshots) may run without one.
bool displayExpected() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

bool invisibleDriverChosenAlone() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return invisible && !envSet("SDL_VIDEODRIVER");
}

const char* apiName(eng::GlApi api) {
    return api == eng::GlApi::Es ? "OpenGL ES 3.0" : "OpenGL 3.3";
}

// An ES context comes from the window system's own GL library where it makes them (GLX on X11
// does, and presents faster there than EGL), else through EGL, as on a phone.
void requestContext(eng::GlApi api) {
    const bool es = api == eng::GlApi::Es;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws the scene in buffers of its own and lays it over the window, which
    // therefore needs no depth buffer: without one a software rasteriser fills the window on its
    // fast paths. The window never multisamples.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}
} // namespace

std::unique_ptr<Window> Window::open(int width, int height, eng::GlApi api, std::string& error) {
    std::unique_ptr<Window> w(new Window());
    if (!displayExpected()) {
        error = std::string("no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)") +
                kHeadlessHint;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")" + kHeadlessHint;
        return nullptr;
    }
    w->sdlStarted_ = true;
    if (invisibleDriverChosenAlone()) {
        error = std::string("no display available (no window system answered)") + kHeadlessHint;
        return nullptr;
    }
    requestContext(api);
    // A phone turns the game with the device, but only between the two landscape sides: the
    // HUD is laid out for landscape. Read when the window is made; desktops ignore it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, kOrientations);
    w->window_ =
        SDL_CreateWindow("Zerathon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("no display available (") + SDL_GetError() + ")" + kHeadlessHint;
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string(apiName(api)) + " is not available (" + SDL_GetError() + ")" +
                kHeadlessHint;
        return nullptr;
    }
    if (std::string why = eng::Renderer::unsupportedReason(); !why.empty()) {
        error = why + kHeadlessHint;
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    w->noScreen_ = driver && std::strcmp(driver, "offscreen") == 0;
    // Vsync where the driver allows it; the frame loop paces itself otherwise.
    SDL_GL_SetSwapInterval(1);
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
    // A window without a screen (the offscreen driver) swaps nothing and so never waits for
    // the frame: a software rasteriser would queue frame after frame, its memory growing
    // without end. The frame is shown once it is finished, as on a screen.
    if (noScreen_) glFinish();
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::onSdlEvent(eng::World& world, const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        if (onFullscreenKey) onFullscreenKey();
        else setFullscreen(!fullscreen());
        return;
    }
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
        // The screen is counted in drawable pixels, which is what the renderer fills.
        int w = 0, h = 0;
        drawableSize(w, h);
        if (w > 0 && h > 0) world.setScreenSize(w, h);
        break;
    }
    default:
        break;
    }
}

} // namespace app
