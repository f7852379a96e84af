#pragma once
// Where a frame is drawn: a multisampled colour + depth framebuffer, resolved into a plain
// one that the window shows and screenshots read. Drawing into our own buffers makes the
// picture the same whatever the window system offers (or when there is no window at all).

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

    // (Re)creates the buffers when the size changes; false if the driver refuses them.
    bool ensure(int width, int height, int samples);
    void bindForDrawing() const;
    // Resolves the samples, then copies the picture to the default framebuffer.
    void resolveAndShow() const;
    // The resolved picture, top row first, RGBA8.
    std::vector<std::uint8_t> readPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

private:
    void release();
    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
};

} // namespace eng
