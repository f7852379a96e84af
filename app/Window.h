#pragma once
// The game window: an SDL window with an OpenGL 3.3 core or OpenGL ES 3.0 context, vsync on. It is the
// renderer's surface and listens to the event pump for resizes, display changes and F11.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/SdlEventPump.h"
#include "engine/render/GlApi.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace app {

class Window : public eng::RenderSurface, public eng::SdlEventListener {
public:
    // Opens a resizable, high-DPI aware window of `width` x `height` points drawn with `api`.
    // On failure returns null and sets `error` to one line for the player.
    static std::unique_ptr<Window> open(int width, int height, eng::GlApi api,
                                        std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void drawableSize(int& width, int& height) const override;
    void swapBuffers() override;
    void onSdlEvent(eng::World& world, const SDL_Event& event) override;

    void setFullscreen(bool on);
    bool fullscreen() const;
    // Waits for the display's refresh before showing a frame (where the driver allows it).
    void setVsync(bool on);
    // F11: the run decides what to do with it (the player's fullscreen choice flips).
    std::function<void()> onFullscreenKey;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool noScreen_ = false; // the offscreen driver
};

} // namespace app
