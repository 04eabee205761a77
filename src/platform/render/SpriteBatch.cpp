/*
 * Collects quads on the CPU and draws them in few GL calls without changing their order. Init
 * builds three programs over one vertex layout; then each batch runs Begin, a number of Quad calls
 * and Flush. Quad notes the cheapest program that can draw each quad, and Flush uploads all
 * vertices at once and issues one draw per run of equal programs. The vertex buffer is filled
 * front to back across flushes, with Reserve handing out the next free range.
 */
#include "platform/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Renderer.h"
#include "platform/render/ShaderSources.h"

namespace engine {

bool SpriteBatch::Init()
{
    if (!programs_[kFull].Build("sprite", shaders::kSpriteFragment) || !programs_[kPlain].Build("plain sprite", shaders::kPlainSpriteFragment) ||
        !programs_[kSolid].Build("solid sprite", shaders::kSolidSpriteFragment))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the element buffer bound while it is current, so it must be bound
    // before ibo_; Flush and Reserve count on that link.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalised, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    // Normalised bytes: 255 arrives in the shader as 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, fill));
    attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, extra));
    glBindVertexArray(0);
    return true;
}

bool SpriteBatch::Program::Build(const char* name, const char* fragment)
{
    id = gl::BuildProgram(name, shaders::kSpriteVertex, fragment);
    if (!id)
        return false;
    viewProjection = glGetUniformLocation(id, "u_viewProjection");
    glUseProgram(id);
    // Looking up a sampler the program lacks gives -1, which glUniform1i ignores, so one Build
    // serves all three fragment sources. Units 0 and 1 match the bindings in Flush.
    glUniform1i(glGetUniformLocation(id, "u_sprites"), 0);
    glUniform1i(glGetUniformLocation(id, "u_font"), 1);
    return true;
}

// GL ignores names of 0, so this also works after an Init that failed early.
void SpriteBatch::Destroy()
{
    for (const Program& program : programs_)
        glDeleteProgram(program.id);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

// Drops quads still pending from an earlier batch, so Flush must come before the next Begin.
void SpriteBatch::Begin(const glm::mat4& viewProjection, GLuint sprites, GLuint font)
{
    vertices_.clear();
    programOf_.clear();
    matrix_ = viewProjection;
    sprites_ = sprites;
    font_ = font;
}

void SpriteBatch::Quad(const glm::vec3 (&corners)[4], const glm::vec4& uv, const Color& color, const SpriteStyle& style)
{
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    const glm::vec2 locals[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (int i = 0; i < 4; ++i) {
        Vertex vertex{};
        vertex.position[0] = corners[i].x;
        vertex.position[1] = corners[i].y;
        vertex.position[2] = corners[i].z;
        vertex.uv[0] = uvs[i].x;
        vertex.uv[1] = uvs[i].y;
        vertex.color[0] = byte(color.r);
        vertex.color[1] = byte(color.g);
        vertex.color[2] = byte(color.b);
        vertex.color[3] = byte(color.a);
        vertex.local[0] = locals[i].x;
        vertex.local[1] = locals[i].y;
        // Text keeps its outline colour where other modes keep the radial fill. The vertex starts
        // zeroed, so fill[0] is 0 and the shader's radial test lets every text fragment through.
        if (style.Mode == SpriteMode::Text) {
            vertex.fill[1] = style.OutlineColor.r;
            vertex.fill[2] = style.OutlineColor.g;
            vertex.fill[3] = style.OutlineColor.b;
            vertex.extra[2] = style.Outline;
        } else {
            vertex.fill[0] = style.Radial ? 1.0f : 0.0f;
            vertex.fill[1] = style.RadialAmount;
            vertex.fill[2] = style.RadialClockwise ? 1.0f : 0.0f;
            vertex.fill[3] = style.RadialOrigin;
            vertex.extra[1] = style.PixelSize.x;
            vertex.extra[2] = style.PixelSize.y;
            vertex.extra[3] = style.CornerRadius;
        }
        vertex.extra[0] = static_cast<float>(style.Mode);
        vertices_.push_back(vertex);
    }
    programOf_.push_back(ProgramFor(style));
}

// Solid counts only for a plain texture quad; rounded, text, disc or radial quads need the full
// program's branches.
std::uint8_t SpriteBatch::ProgramFor(const SpriteStyle& style)
{
    if (style.Mode != SpriteMode::Texture || style.Radial)
        return kFull;
    return style.Solid ? kSolid : kPlain;
}

void SpriteBatch::Flush(Renderer& renderer)
{
    if (vertices_.empty())
        return;
    const std::size_t quads = vertices_.size() / 4;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sprites_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, font_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Needs vao_ and vbo_ bound, as Reserve may reallocate both buffers through those bindings.
    const std::size_t first = Reserve(quads);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * 4 * sizeof(Vertex)), static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
    // One draw per run of quads of one program, in order. The indices of quad q name its own four
    // vertices, so each draw starts at its run's first quad.
    for (std::size_t begin = 0; begin < quads;) {
        // Programs plain, plain, full, plain give three draws, not two: merging the plain ones
        // would paint the last quad under the full one.
        std::size_t end = begin + 1;
        while (end < quads && programOf_[end] == programOf_[begin])
            ++end;
        const Program& program = programs_[programOf_[begin]];
        glUseProgram(program.id);
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(matrix_));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - begin) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((first + begin) * 6 * sizeof(std::uint32_t)));
        renderer.CountDrawCall(static_cast<int>((end - begin) * 2));
        begin = end;
    }
    glBindVertexArray(0);
    vertices_.clear();
    programOf_.clear();
}

// With 256 quads of room and 10 used, 250 more do not fit, so the vertex storage is replaced and
// they start at 0. A flush of 300 then grows the capacity to 512 and rebuilds the indices.
std::size_t SpriteBatch::Reserve(std::size_t quads)
{
    if (used_ + quads <= capacity_) {
        used_ += quads;
        return used_ - quads;
    }
    if (quads > capacity_) {
        capacity_ = std::max({quads, capacity_ * 2, kMinimumQuads});
        std::vector<std::uint32_t> indices;
        indices.reserve(capacity_ * 6);
        // Two triangles per quad, sharing the diagonal from corner 0 to corner 2.
        for (std::uint32_t q = 0; q < capacity_; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    }
    // Full: fresh storage of the same size rather than writing where a draw already issued reads.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    used_ = quads;
    return 0;
}

}
