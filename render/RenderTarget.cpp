/*
 * Creates the framebuffers for drawing off screen and brings the finished picture to where it can
 * be read. With samples, drawing goes to a multisampled framebuffer and Resolve blits its colour
 * into a single-sampled one; without them, one framebuffer serves both ends. A frame therefore
 * calls Bind, draws, then calls Resolve before its pixels are read. The sample count settled in
 * Create decides which path the other two methods take.
 */
#include "render/RenderTarget.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace {
bool Complete(GLenum target, const char* what) {
    const GLenum status = glCheckFramebufferStatus(target);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error(std::string("render: the ") + what + " framebuffer is incomplete (status " + std::to_string(status) + ")");
    return false;
}
}  // namespace

std::optional<RenderTarget> RenderTarget::Create(glm::ivec2 size, int samples) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("render: an offscreen target needs a positive size");
        return std::nullopt;
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    RenderTarget target;
    target._size = size;
    // Caps the request at the driver's limit: asking for 8 where the limit is 4 gives 4. A
    // negative request becomes 0, which selects the single-framebuffer path.
    target._samples = std::clamp(samples, 0, static_cast<int>(maxSamples));

    target._resolvedColor = NewGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, target._resolvedColor.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    target._resolvedFramebuffer = NewGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, target._resolvedFramebuffer.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target._resolvedColor.id());

    // Depth belongs to whichever framebuffer is drawn into, and its sample count must equal that
    // of the colour buffer beside it, or the framebuffer is incomplete.
    target._depth = NewGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, target._depth.id());
    if (target._samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target._samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        target._drawColor = NewGlRenderbuffer();
        target._drawFramebuffer = NewGlFramebuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, target._drawColor.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target._samples, GL_RGBA8, size.x, size.y);
        // The resolve framebuffer is still bound here, so it has to be checked before the next
        // bind replaces it.
        if (!Complete(GL_FRAMEBUFFER, "resolve")) return std::nullopt;
        glBindFramebuffer(GL_FRAMEBUFFER, target._drawFramebuffer.id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target._drawColor.id());
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    // Attaches to the framebuffer bound by now: the multisampled one, or the resolved one when
    // there are no samples.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target._depth.id());
    const bool complete = Complete(GL_FRAMEBUFFER, "offscreen");
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return std::nullopt;
    return target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _drawFramebuffer.id() : _resolvedFramebuffer.id());
}

void RenderTarget::Resolve() const {
    if (_samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolvedFramebuffer.id());
        // Both rectangles are the same because a multisample resolve in OpenGL ES 3 cannot scale.
        // Depth is not copied.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // GL_FRAMEBUFFER sets the read and the draw binding together, so later draws also land here
    // until Bind is called again.
    glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFramebuffer.id());
}
