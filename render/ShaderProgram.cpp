/*
 * Builds a GL program from two sources and hands it back only when both stages compile and the
 * link succeeds. Build runs Compile once per stage, and both fetch the driver's message through
 * InfoLog for the error they log. A failed step gives an empty handle or nullopt, so a caller
 * never holds a program that did not link.
 */
#include "render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the terminating null in this length, so 1 is an empty log just as 0 is, and the
    // buffer below needs no extra byte.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GlShader Compile(std::string_view name, GLenum stage, const char* source) {
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.id(), 1, &source, nullptr);
    glCompileShader(shader.id());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error(std::string("render: the ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of " +
                   std::string(name) + " does not compile: " + InfoLog(shader.id(), false));
        return {};
    }
    return shader;
}
}  // namespace

std::optional<ShaderProgram> ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so one failed build logs the errors of
    // both.
    const GlShader vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) return std::nullopt;
    GlProgram program(glCreateProgram());
    glAttachShader(program.id(), vertex.id());
    glAttachShader(program.id(), fragment.id());
    glLinkProgram(program.id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("render: the program " + std::string(name) + " does not link: " + InfoLog(program.id(), true));
        return std::nullopt;
    }
    return ShaderProgram(std::move(program));
}
