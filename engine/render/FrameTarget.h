#pragma once
// Where a frame is drawn. With multisampling: our own multisampled colour + depth framebuffer,
// resolved into a plain one that the window shows and screenshots read, so the picture is the
// same whatever the window system offers. Without: straight into the window's own buffers —
// a copy into the window would make the driver finish the whole frame before it could start
// on the next (on a software rasteriser that stall costs two thirds of the frame rate).

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace eng {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size or the samples asked for change. If the driver
    // refuses multisampled buffers, the frame is drawn in the window without.
    void ensure(int width, int height, int samples);
    void bindForDrawing() const;
    // Resolves the samples, then copies the picture to the window (nothing to do when the
    // frame was drawn in the window).
    void resolveAndShow() const;
    // The finished picture, top row first, RGBA8. Drawn in the window, it can only be read
    // before the buffers are swapped.
    std::vector<std::uint8_t> readPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    bool drawsInWindow() const { return samples_ == 0; }

private:
    void release();
    int width_ = 0, height_ = 0, samples_ = 0, requested_ = -1;
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
};

} // namespace eng
