#pragma once
// Private to src/platform: the GL loader and small helpers shared by the renderer's sources. In a
// browser WebGL 2 is OpenGL ES 3 itself, with emscripten's headers and no loader.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace engine::gl {

// Readies the GL loader; call before the process's first GL call (the window and the off-screen context do).
void PrepareLoader();
// Compiles and links a program; on failure logs the driver's message and returns 0.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);
const char* ErrorName(GLenum error);
// Replaces the contents of the buffer bound to target, growing its storage only when the data no
// longer fits (by doubling). Storage of a new size every frame fragments the driver's heap: the
// process grew by tens of megabytes over a level while it drew less and less.
void StreamData(GLenum target, GLsizeiptr& capacity, GLsizeiptr size, const void* data);

}
