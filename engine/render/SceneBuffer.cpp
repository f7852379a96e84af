#include "engine/render/SceneBuffer.h"

#include "engine/core/Log.h"
#include "engine/render/GlErrors.h"
#include "engine/render/GlProgram.h"

namespace eng {

namespace {
// Blue, green, red, alpha in memory is what the software rasteriser's fast paths read. Desktop
// OpenGL picks that layout for an unsized colour texture given pixels in that order; OpenGL ES
// has it only through an extension.
bool canAskForBlueFirst() {
    return epoxy_is_desktop_gl() || epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888");
}
} // namespace

SceneBuffer::~SceneBuffer() {
    release();
}

void SceneBuffer::destroy(Buffers& b) {
    glDeleteFramebuffers(1, &b.fbo);
    glDeleteTextures(1, &b.color);
    b = {};
}

void SceneBuffer::destroyAll() {
    for (Buffers& b : buffers_)
        destroy(b);
    glDeleteRenderbuffers(1, &depth_);
    depth_ = 0;
}

void SceneBuffer::release() {
    destroyAll();
    width_ = height_ = 0;
    hasFinished_ = false;
    refused_ = false;
}

bool SceneBuffer::create(Buffers& b, bool blueFirst) const {
    glGenTextures(1, &b.color);
    glBindTexture(GL_TEXTURE_2D, b.color);
    // Told before its storage is asked for that the buffer has one level and is read
    // unfiltered: told after, the driver kept a larger allocation for it beside the one-level
    // buffer (a heap profile showed 3.5 MiB more for the pair).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (!blueFirst)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    else if (epoxy_is_desktop_gl())
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width_, height_, 0, GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &b.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A layout the driver refused is answered by the plain one; its error goes with it.
    clearGlErrors();
    return ok;
}

bool SceneBuffer::createAll(bool blueFirst) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    // Shown as soon as it is drawn, one scene needs one buffer.
    return create(buffers_[0], blueFirst) && (!oneBehind_ || create(buffers_[1], blueFirst));
}

bool SceneBuffer::ensure(int width, int height) {
    if (width == width_ && height == height_ && (buffers_[0].fbo || refused_)) return !refused_;
    release();
    width_ = width;
    height_ = height;
    // The blue-first layout where the driver takes it, else the plain one.
    for (const bool blueFirst : {canAskForBlueFirst(), false}) {
        if (createAll(blueFirst)) {
            drawing_ = 0;
            return true;
        }
        destroyAll();
        if (!blueFirst) break;
    }
    release();
    width_ = width;
    height_ = height;
    refused_ = true; // not asked again at this size
    log::warning("the graphics driver refused the scene's frame buffers; drawing in the window");
    return false;
}

void SceneBuffer::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_[drawing_].fbo);
    glViewport(0, 0, width_, height_);
}

void SceneBuffer::upscaleInto(GLuint framebuffer, int width, int height, GlProgram& copy,
                              GLuint emptyVao) {
    // The very first scene has nothing before it: it is shown as soon as it is drawn.
    const int shown = oneBehind_ && hasFinished_ ? 1 - drawing_ : drawing_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Pixel for pixel when the scene has the window's size; smoothed when it is stretched.
    const GLint filter = width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, buffers_[shown].color);
    glBindSampler(0, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    copy.use();
    copy.set("uTexture", 0);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (oneBehind_) drawing_ = 1 - drawing_;
    hasFinished_ = true;
}

} // namespace eng
