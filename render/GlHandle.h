/*
 * Wraps a GL object name in a move-only owner whose delete function is a template argument, so
 * GlBuffer and GlTexture are distinct types that each store one integer. The NewGl functions
 * generate a name and put it straight into a handle; moves pass it on, and Reset or the destructor
 * deletes it. Creating and freeing both need the GL context to be current.
 */
#pragma once
// Owning handles of OpenGL ES objects. A handle frees its object when it goes and can be moved
// but not copied, so no object leaks and none is freed twice.
#include <GLES3/gl3.h>

#include <utility>

template <void (*Free)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    // Takes ownership, so the id must not be deleted elsewhere or given to a second handle.
    explicit GlHandle(GLuint id) : _id(id) {}
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this test a self-move would free the object and leave the handle empty.
        if (this != &other) {
            Reset();
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~GlHandle() { Reset(); }

    GLuint id() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    void Reset() {
        // 0 means no object, so an empty or moved-from handle makes no GL call.
        if (_id != 0) Free(_id);
        _id = 0;
    }

private:
    GLuint _id = 0;
};

namespace detail {
// The array-style deletes take a count and a pointer; these wrappers give them the one-id
// signature GlHandle expects.
inline void FreeGlBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void FreeGlVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void FreeGlTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void FreeGlFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void FreeGlRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
inline void FreeGlShader(GLuint id) { glDeleteShader(id); }
inline void FreeGlProgram(GLuint id) { glDeleteProgram(id); }
}  // namespace detail

using GlBuffer = GlHandle<&detail::FreeGlBuffer>;
using GlVertexArray = GlHandle<&detail::FreeGlVertexArray>;
using GlTexture = GlHandle<&detail::FreeGlTexture>;
using GlFramebuffer = GlHandle<&detail::FreeGlFramebuffer>;
using GlRenderbuffer = GlHandle<&detail::FreeGlRenderbuffer>;
using GlShader = GlHandle<&detail::FreeGlShader>;
using GlProgram = GlHandle<&detail::FreeGlProgram>;

inline GlBuffer NewGlBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlVertexArray NewGlVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
inline GlTexture NewGlTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}
inline GlFramebuffer NewGlFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}
inline GlRenderbuffer NewGlRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return GlRenderbuffer(id);
}
