#pragma once
// A linked vertex + fragment program. Build logs the compiler's message and gives nothing when
// a stage does not compile or the program does not link.
#include "render/GlHandle.h"

#include <optional>
#include <string_view>

class ShaderProgram {
public:
    static std::optional<ShaderProgram> Build(std::string_view name, const char* vertexSource, const char* fragmentSource);

    void Use() const { glUseProgram(_program.id()); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program.id(), name); }
    GLuint id() const { return _program.id(); }

private:
    explicit ShaderProgram(GlProgram program) : _program(std::move(program)) {}
    GlProgram _program;
};
