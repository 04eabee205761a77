/* Forced into Dear ImGui's OpenGL backend when it is built for OpenGL ES 3 through libepoxy.
 * Epoxy declares desktop-only enums too; the backend takes their presence to mean desktop GL. */
#include <epoxy/gl.h>
#undef GL_POLYGON_MODE
#undef GL_CLIP_ORIGIN
