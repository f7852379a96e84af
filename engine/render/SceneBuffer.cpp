/*
 * Keeps two framebuffers of equal size whose roles swap through `drawing_`. The calls go in the
 * order ensure, bindForDrawing, upscaleInto; the last copies one buffer to the target and flips
 * the index. The GL context must be current throughout, in the destructor too.
 */
#include "engine/render/SceneBuffer.h"

namespace eng {

SceneBuffer::~SceneBuffer() {
    release();
}

void SceneBuffer::destroy(Buffers& b) {
    // GL ignores the name 0, so a pair that is half built or already destroyed may come through
    // here.
    glDeleteFramebuffers(1, &b.fbo);
    glDeleteRenderbuffers(1, &b.color);
    glDeleteRenderbuffers(1, &b.depth);
    b = {};
}

void SceneBuffer::release() {
    for (Buffers& b : buffers_)
        destroy(b);
    width_ = height_ = 0;
    hasFinished_ = false;
}

bool SceneBuffer::create(Buffers& b) const {
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glGenRenderbuffers(1, &b.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &b.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              b.depth);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

bool SceneBuffer::ensure(int width, int height) {
    if (buffers_[0].fbo && width == width_ && height == height_) return true;
    // release() zeroes the size, so the new one is stored after it, and before create() reads it.
    release();
    width_ = width;
    height_ = height;
    if (!create(buffers_[0]) || !create(buffers_[1])) {
        release();
        return false;
    }
    drawing_ = 0;
    return true;
}

void SceneBuffer::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_[drawing_].fbo);
    glViewport(0, 0, width_, height_);
}

void SceneBuffer::upscaleInto(GLuint framebuffer, int width, int height) {
    // The very first scene has nothing before it: it is shown as soon as it is drawn.
    const int shown = hasFinished_ ? 1 - drawing_ : drawing_;
    // The scissor box would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers_[shown].fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Frame 1 draws and shows buffer 0; frame 2 draws 1 and shows 0 again; frame 3 draws 0 and
    // shows 1.
    drawing_ = 1 - drawing_;
    hasFinished_ = true;
}

} // namespace eng
