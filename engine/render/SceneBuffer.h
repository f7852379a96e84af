#pragma once
// The 3D scene drawn below the window's resolution, then stretched over the window with a
// smoothing filter, after which the HUD draws at full resolution on top.
//
// There are two buffers, taking turns: the window shows the scene finished the frame before
// while this frame's is drawn. On a software rasteriser, showing the scene just drawn would
// make the driver finish it before going on, and the frame would lose more to that wait than
// the smaller scene saves; the 3D view runs one frame behind the HUD instead.

#include <epoxy/gl.h>

namespace eng {

class SceneBuffer {
public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // (Re)creates the buffers for this size; false if the driver refuses them.
    bool ensure(int width, int height);
    void bindForDrawing() const;
    // Stretches the last finished scene over the whole of `framebuffer` (width x height
    // pixels), then the buffers change turns.
    void upscaleInto(GLuint framebuffer, int width, int height);
    void release();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Buffers {
        GLuint fbo = 0, color = 0, depth = 0;
    };
    bool create(Buffers& b) const;
    static void destroy(Buffers& b);

    int width_ = 0, height_ = 0;
    Buffers buffers_[2];
    int drawing_ = 0;
    bool hasFinished_ = false; // the other buffer holds a scene
};

} // namespace eng
