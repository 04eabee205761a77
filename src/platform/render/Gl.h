#pragma once
// Private to src/platform: the GL loader and small helpers shared by the renderer's sources.
#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

// Compiles and links a program; on failure logs the driver's message and returns 0.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);
const char* ErrorName(GLenum error);

}
