#pragma once
// Private to render/: quads with the sprite program (particles, world text, the interface).
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/render/Gl.h"

namespace engine {

class Renderer;

enum class SpriteMode { Texture = 0, Text = 1, RoundedRect = 2, SoftDisc = 3 };
struct SpriteStyle {
    SpriteMode Mode = SpriteMode::Texture;
    // A radial fill shows this fraction of a full turn from RadialOrigin (radians clockwise from the top).
    bool Radial = false;
    // A plain colour: the uv names the atlas's white texel, so no texture need be read.
    bool Solid = false;
    float RadialAmount = 1.0f;
    bool RadialClockwise = true;
    float RadialOrigin = 0.0f;
    // Rounded rectangles: size and corner radius in pixels. Text: outline width and colour.
    glm::vec2 PixelSize{0.0f};
    float CornerRadius = 0.0f;
    float Outline = 0.0f;
    Color OutlineColor{0, 0, 0, 1};
};

class SpriteBatch {
public:
    bool Init();
    void Destroy();
    void Begin(const glm::mat4& viewProjection, GLuint sprites, GLuint font);
    // Corners in order bottom-left, bottom-right, top-right, top-left; uv is (u0, v0, u1, v1).
    void Quad(const glm::vec3 (&corners)[4], const glm::vec4& uv, const Color& color, const SpriteStyle& style);
    void Flush(Renderer& renderer);
    std::size_t Pending() const { return vertices_.size() / 4; }

private:
    static constexpr std::size_t kMinimumQuads = 256;

    static std::uint8_t ProgramFor(const SpriteStyle& style);
    // Room for this many quads after what earlier draws read; returns the first quad's index.
    std::size_t Reserve(std::size_t quads);

    struct Vertex {
        float position[3];
        float uv[2];
        std::uint8_t color[4];
        float local[2];
        float fill[4];
        float extra[4];
    };
    struct Program {
        GLuint id = 0;
        GLint viewProjection = -1;
        bool Build(const char* name, const char* fragment);
    };
    static constexpr std::uint8_t kFull = 0;
    static constexpr std::uint8_t kPlain = 1;
    static constexpr std::uint8_t kSolid = 2;
    Program programs_[3];
    // Which program draws each pending quad.
    std::vector<std::uint8_t> programOf_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    glm::mat4 matrix_{1.0f};
    GLuint sprites_ = 0;
    GLuint font_ = 0;
    // Quads the vertex and index buffers hold, and how many of them draws already issued read.
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    std::vector<Vertex> vertices_;
};

}
