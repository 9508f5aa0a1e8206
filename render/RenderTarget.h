#pragma once
// An offscreen framebuffer to render into (screenshots, tests, benchmarks): multisampled when
// asked and supported, resolved into a plain one that screenshots read.
#include "render/GlHandle.h"

#include <glm/glm.hpp>

#include <optional>

class RenderTarget {
public:
    // Needs a current GL context; nothing (logged) when the framebuffer is incomplete.
    static std::optional<RenderTarget> Create(glm::ivec2 size, int samples = 4);

    // Makes it the framebuffer that draws go to.
    void Bind() const;
    // Resolves the multisampled picture and leaves the result bound for reading (glReadPixels).
    void Resolve() const;
    glm::ivec2 size() const { return _size; }
    int samples() const { return _samples; }

private:
    RenderTarget() = default;

    glm::ivec2 _size{0};
    int _samples = 0;
    GlFramebuffer _drawFramebuffer;  // multisampled, when _samples > 0
    GlRenderbuffer _drawColor;
    GlRenderbuffer _depth;
    GlFramebuffer _resolvedFramebuffer;  // single-sampled
    GlRenderbuffer _resolvedColor;
};
