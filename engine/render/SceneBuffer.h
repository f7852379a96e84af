#pragma once
// The 3D scene drawn in buffers of its own, below the window's resolution or at it (where the
// window has no depth buffer, as the game's window), then laid over the window
// (stretched with a smoothing filter when smaller), after which the HUD draws at full
// resolution on top. A software rasteriser fills a frame buffer without depth on its fast
// row-by-row path, which makes the stretch less than two thirds as dear.
//
// There are two buffers, taking turns. On a software rasteriser the window shows the scene
// finished the frame before while this frame's is drawn: showing the scene just drawn would
// make the driver finish it before going on, and the frame would lose more to that wait than
// the smaller scene saves, so the 3D view runs one frame behind the HUD. A graphics card shows
// the scene just drawn.

#include <epoxy/gl.h>

namespace eng {

class GlProgram;

class SceneBuffer {
public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // (Re)creates the buffers for this size; false if the driver refuses them (said once).
    bool ensure(int width, int height);
    // Whether the window shows the scene finished a frame before (true) or the one just drawn;
    // told before the buffers are made.
    void showOneBehind(bool behind) { oneBehind_ = behind; }
    void bindForDrawing() const;
    // Draws the scene to show over the whole of `framebuffer` (width x height pixels) with
    // `copy`, a program that spreads texture unit 0 over the six corners of two triangles
    // filling the screen (drawn from `emptyVao`), then the buffers change turns.
    void upscaleInto(GLuint framebuffer, int width, int height, GlProgram& copy, GLuint emptyVao);
    void release();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Buffers {
        GLuint fbo = 0, color = 0;
    };
    bool create(Buffers& b, bool blueFirst) const;
    static void destroy(Buffers& b);
    bool createAll(bool blueFirst);
    void destroyAll();

    int width_ = 0, height_ = 0;
    Buffers buffers_[2];
    GLuint depth_ = 0; // one depth buffer serves both: only the colours are kept a frame
    int drawing_ = 0;
    bool hasFinished_ = false; // the other buffer holds a scene
    bool oneBehind_ = true;
    bool refused_ = false; // the driver refused buffers of this size
};

} // namespace eng
