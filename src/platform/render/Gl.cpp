#include "platform/render/Gl.h"

#include <algorithm>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "platform/core/Log.h"

namespace engine::gl {
namespace {

// The driver's message for a failed shader or program, read through the matching pair of calls.
std::string InfoLog(GLuint id, void (*getParameter)(GLuint, GLenum, GLint*), void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    GLint length = 0;
    getParameter(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> message(std::max(length, 1));
    getLog(id, length, nullptr, message.data());
    return message.data();
}

GLuint Compile(const char* name, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    Log::Error(std::string("shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " +
               InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    glDeleteShader(shader);
    return 0;
}

}

// libepoxy asks whether the current context is a GLX one before it resolves each GL function for the
// first time, and with no GLX library in the process it looks for it on disk again every time (some
// 200 searches at start-up, 7 ms). A window over EGL and an off-screen context have none loaded, so it
// is loaded once, unused, and the question is answered from memory. A system without it answers as
// before.
void PrepareLoader()
{
#ifndef __EMSCRIPTEN__
    static void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    static_cast<void>(library);
#endif
}

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok)
        return program;
    Log::Error(std::string("shader ") + name + " (link): " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
}

const char* ErrorName(GLenum error)
{
    switch (error) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "GL error";
    }
}

void StreamData(GLenum target, GLsizeiptr& capacity, GLsizeiptr size, const void* data)
{
    if (size > capacity) {
        capacity = std::max<GLsizeiptr>(size, capacity * 2);
        glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (size > 0)
        glBufferSubData(target, 0, size, data);
}

}
