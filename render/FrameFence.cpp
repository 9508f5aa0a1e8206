/*
 * Counts finished frames and, on each fourth, blocks until the GPU has run the commands issued
 * before the fence.
 */
#include "render/FrameFence.h"

#include "engine/core/Log.h"

namespace {
constexpr GLuint64 WAIT_STEP_NS = 1'000'000'000;  // a second, then ask again
}  // namespace

void FrameFence::EndFrame() {
    if (++_frames < GROUP) return;
    _frames = 0;
    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    for (;;) {
        // The flush bit sends the fence on its way, else the wait might never end; a timeout loops
        // again.
        const GLenum status = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, WAIT_STEP_NS);
        if (status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED) break;
        if (status == GL_WAIT_FAILED) {
            Log::Warn("render: waiting for a frame failed; finishing instead");
            glFinish();
            break;
        }
    }
    glDeleteSync(fence);
}
