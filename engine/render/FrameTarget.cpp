/*
 * Manages the framebuffers of a frame and moves the picture from them to the window. Call ensure
 * first, then bindForDrawing, draw, and resolveAndShow; with multisampling readPixels takes its
 * picture from the resolved buffer, so it has to follow resolveAndShow. A samples_ of 0 selects
 * the window path throughout. Every step that touches GL, the destructor included, needs the
 * context current.
 */
#include "engine/render/FrameTarget.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

FrameTarget::~FrameTarget() {
    release();
}

// GL ignores the name 0 when deleting, so this may run with nothing created or twice in a row. The
// sample counts are left for ensure to set.
void FrameTarget::release() {
    glDeleteFramebuffers(1, &msaaFbo_);
    glDeleteRenderbuffers(1, &msaaColor_);
    glDeleteRenderbuffers(1, &msaaDepth_);
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &resolveColor_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = resolveFbo_ = resolveColor_ = 0;
    width_ = height_ = 0;
}

void FrameTarget::ensure(int width, int height, int samples) {
    // A window of size zero still gets a 1 by 1 target, because width_ 0 means that none is set
    // up.
    width = std::max(width, 1);
    height = std::max(height, 1);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    // Compared with requested_, not samples_: after a refusal samples_ is 0 while requested_ stays
    // at, say, 4, so the same request is not tried again each frame. The clamp comes first, so
    // asking for 8 where 4 is the limit also matches.
    if (width == width_ && height == height_ && samples == requested_) return;
    release();
    width_ = width;
    height_ = height;
    requested_ = samples_ = samples;
    if (samples == 0) return; // the window's buffers

    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    // Depth needs the same sample count as colour, or the framebuffer is incomplete. It has no
    // plain counterpart, since only colour is resolved.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              msaaDepth_);
    const bool msaaOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    const bool resolveOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!msaaOk || !resolveOk) {
        log::warning("the graphics driver refused the multisampled frame buffers; drawing without "
                  "multisampling");
        // release clears the size, so it is put back afterwards; samples_ 0 then sends drawing to
        // the window.
        release();
        width_ = width;
        height_ = height;
        samples_ = 0;
    }
}

void FrameTarget::bindForDrawing() const {
    // In the window case msaaFbo_ is 0, which is GL's name for the window's framebuffer, so no
    // branch is needed.
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glViewport(0, 0, width_, height_);
}

void FrameTarget::resolveAndShow() const {
    if (drawsInWindow()) return;
    // The samples are resolved into a buffer of equal size and format, as OpenGL ES requires, and
    // that plain picture is then copied to the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameTarget::readPixels() const {
    // Empty until ensure has set a size.
    if (!width_ || (!drawsInWindow() && !resolveFbo_)) return {};
    const auto w = static_cast<std::size_t>(width_), h = static_cast<std::size_t>(height_);
    // Two buffers, as the rows are copied in reverse: with h = 3, image row 0 comes from GL row 2.
    std::vector<std::uint8_t> bottomUp(w * h * 4), topDown(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawsInWindow() ? 0 : resolveFbo_);
    // GL_BACK names a buffer of the window only, so it is not set for resolveFbo_.
    if (drawsInWindow()) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; images start at the top.
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(&topDown[y * w * 4], &bottomUp[(h - 1 - y) * w * 4], w * 4);
    return topDown;
}

} // namespace eng
