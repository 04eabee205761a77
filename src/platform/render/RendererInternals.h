/*
 * Shares between the renderer's sources the record of a mesh held in GL buffers and accessors to a
 * Renderer's sprite batch, textures and target size.
 */
#pragma once
// Private to render/: what the renderer's own sources (and the interface layer) share.
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "platform/render/Gl.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteBatch.h"

namespace engine {

class Renderer;

// The weak source does not keep the Mesh alive, so lock it before use.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    GLsizeiptr vertexCapacity = 0;
    GLsizeiptr indexCapacity = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
    std::int64_t lastUsedFrame = 0;
};

SpriteBatch& SpritesOf(Renderer& renderer);
unsigned SpriteTextureOf(Renderer& renderer);
unsigned FontTextureOf(Renderer& renderer);
glm::ivec2 TargetSizeOf(Renderer& renderer);

}
