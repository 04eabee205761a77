/*
 * Draws the engine's scene with OpenGL, one frame per Draw call. RenderFrame clears the target,
 * sorts the enabled cameras and has DrawCamera draw the world for each, then lays the interface
 * and the optional debug overlay on top. For a camera, a FrameBuilder culls the mesh renderers,
 * groups them into instanced batches and streams their data to one buffer, which the shadow pass
 * and then the surface passes read; background, particles and world text go through their own
 * vertex data. Impl owns the GL objects and the caches of meshes and textures, and needs a current
 * context from construction to destruction.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugOverlay.h"
#include "platform/render/Font.h"
#include "platform/render/Gl.h"
#include "platform/render/InterfaceDrawer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RendererInternals.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/SkyGradient.h"
#include "platform/render/Textures.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

// Holds what the window code last reported through SetContextCurrent; no GL query is made. The
// destructor reads it to decide whether GL calls are still possible.
bool contextCurrent = false;

constexpr int kShadowMapSize = 1024;
// Half the side of the square the shadow map covers, in world units. The map spans 36 units over
// 1024 texels, about 0.035 units a texel, so a larger radius gives coarser shadows unless the map
// grows too.
constexpr float kShadowRadius = 18.0f;

// What one drawn copy of a mesh sends to the shaders: 28 floats, 112 bytes, read as seven vec4
// attributes at locations 4 to 10. DrawBatch computes its pointers from this layout, so a field
// added or moved here must be matched there, in SetupMeshVao and in the shaders.
struct Instance {
    float model[16];
    float color[4];
    float changeColor[4];
    // In order: weight of the first blend shape from 0 to 1, the material's "_Change" value, the
    // rim strength, and 1 for a shader kind other than Lit.
    float params[4];
};

// Instances that share mesh, texture and pass, and so can go out in one draw call. Casters are
// stored ahead of the others in the instance buffer, which lets the shadow pass draw just the
// front part of the same range.
struct Batch {
    GpuMesh* mesh = nullptr;
    GLuint texture = 0;
    std::vector<Instance> casters;
    std::vector<Instance> others;
    // Position of the batch's first instance in the shared buffer, counted in instances and not in
    // bytes.
    std::size_t offset = 0;
};

enum class Pass { Opaque, Transparent, Additive };

void CopyColor(float (&to)[4], const Color& color)
{
    to[0] = color.r;
    to[1] = color.g;
    to[2] = color.b;
    to[3] = color.a;
}

// Planes of the view volume (Gribb and Hartmann) for culling boxes.
struct Frustum {
    glm::vec4 planes[6];

    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each bound
    // becomes a plane made of the w row plus or minus another row; the transpose is needed because
    // glm indexes columns. The planes are not normalised, which is enough for a test of signs but
    // not for distances.
    explicit Frustum(const glm::mat4& m)
    {
        const glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
    }
    // Tests, for each plane, the corner that lies furthest along the plane's normal: if even that
    // one is behind, the whole box is. The answer errs towards true, since a box near an edge of
    // the view can be outside without being fully behind a single plane.
    bool Sees(const Bounds& box) const
    {
        for (const glm::vec4& plane : planes) {
            // For a normal of (1, 0, -1) this picks Max.x, Max.y and Min.z.
            const glm::vec3 far{plane.x >= 0 ? box.Max.x : box.Min.x, plane.y >= 0 ? box.Max.y : box.Min.y,
                                plane.z >= 0 ? box.Max.z : box.Min.z};
            if (glm::dot(glm::vec3(plane), far) + plane.w < 0.0f)
                return false;
        }
        return true;
    }
};

}

bool Renderer::ContextIsCurrent() { return contextCurrent; }
void Renderer::SetContextCurrent(bool current) { contextCurrent = current; }

// The GL side of the renderer. Init makes what the interface needs and compiles the programs,
// InitWorld adds the rest later, and names still at zero are harmless to Destroy because GL
// ignores them on deletion.
struct Renderer::Impl {
    bool ready = false;
    // The shadow map and the world's buffers are made for the first camera that draws: in the game
    // that is under the loading screen's wait, off start-up's path to it.
    bool worldReady = false;
    GLuint litProgram = 0;
    GLuint shadowProgram = 0;
    GLuint skyProgram = 0;
    std::map<std::string, GLint> litUniforms;
    GLint shadowMatrix = -1;
    GLuint instanceBuffer = 0;
    GLsizeiptr instanceCapacity = 0;
    GLuint skyVao = 0, skyVbo = 0;
    GLsizeiptr skyCapacity = 0;
    GLuint shadowFramebuffer = 0, shadowTexture = 0;
    GLuint spriteTexture = 0, fontTexture = 0;
    std::map<std::string, GLuint> textures;
    // Keyed by address, which a new mesh can take over once the old one is freed; Upload therefore
    // also checks whether the stored source has expired.
    std::map<const Mesh*, GpuMesh> meshes;
    // Keyed by the renderer's instance id, since two renderers of one mesh can be deformed
    // differently.
    std::map<std::uint64_t, GpuMesh> deformedMeshes;
    // Counts drawn frames and serves as the clock for Evict; it goes up before anything is
    // uploaded in a frame.
    std::int64_t frame = 0;
    SpriteBatch sprites;
    DebugOverlay overlay;
    InterfaceDrawer interface;
    unsigned framebuffer = 0;
    glm::ivec2 targetSize{0};
    bool fixedTarget = false;

    bool Init();
    void InitWorld();
    void Destroy();
    GLuint Texture(const std::string& key);
    GpuMesh* Upload(const MeshPtr& mesh);
    GpuMesh* UploadDeformed(const MeshRenderer& renderer);
    void Evict();
};

namespace {

// The next level of a mip chain: each texel the mean of the 2x2 above it (edges repeat on odd sizes).
std::vector<std::uint8_t> HalveRgba(const std::uint8_t* pixels, int width, int height, int& halfWidth, int& halfHeight)
{
    // Odd sides round down: 5 texels become 2, and the fifth is not read. The floor of 1 lets a
    // long, thin picture go on shrinking along its other side.
    halfWidth = std::max(1, width / 2);
    halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
    // Only a side of one texel repeats its edge: any longer side has both texels of each pair.
    const std::size_t right = width > 1 ? 4 : 0;
    // Byte distance to the texel below. With a height of 1 it is zero, so the same row is read
    // twice instead of reading past the end.
    const std::size_t down = height > 1 ? static_cast<std::size_t>(width) * 4 : 0;
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* row = &pixels[static_cast<std::size_t>(2 * y) * width * 4];
        std::uint8_t* out = &half[static_cast<std::size_t>(y) * halfWidth * 4];
        for (int x = 0; x < halfWidth; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint8_t* texel = row + static_cast<std::size_t>(2 * x) * 4 + channel;
                const int sum = texel[0] + texel[right] + texel[down] + texel[down + right];
                // Adding 2 before the division rounds to the nearest value: a sum of 6 gives 2,
                // not 1, and the largest sum, 1020, still gives 255.
                out[x * 4 + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    }
    return half;
}

// Counts the levels down to 1x1, following the longer side: 5x3 has 3 levels (5, 2, 1) and 256x64
// has 9. It must halve just as HalveRgba does, or MakeTexture would upload to a level that has no
// storage.
int MipLevels(int width, int height)
{
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

// Colour pictures get their mip chain made here: a driver's mip generation runs shaders, which a
// software renderer compiles first (a tenth of a second at start-up). The font's distance field is
// drawn near its baked size and needs no chain. The storage of every level is made at once: levels
// given one by one have the driver copy the texture again as it grows.
GLuint MakeTexture(int width, int height, GLenum format, const std::uint8_t* pixels, bool repeat)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. The default alignment of 4 would misread one-byte pixels whenever
    // the width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool mipmapped = format != GL_RED;
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? MipLevels(width, height) : 1, mipmapped ? GL_RGBA8 : GL_R8, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    std::vector<std::uint8_t> level;
    // Runs until the level just uploaded is 1x1, so a 4x2 picture gets levels 1 (2x1) and 2 (1x1)
    // and a 1x1 picture gets none.
    for (int index = 1; mipmapped && (width > 1 || height > 1); ++index) {
        // The old size goes in by value while the new one comes back through the references, so
        // width and height describe the level just made. The previous level stays alive until the
        // result has been built and is assigned.
        level = HalveRgba(level.empty() ? pixels : level.data(), width, height, width, height);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

// Records the vertex layout once: 11 floats for position, normal, texture coordinate and blend
// shape offset at locations 0 to 3. Locations 4 to 10 are enabled per instance here, but get their
// pointers in DrawBatch because these depend on the batch.
void SetupMeshVao(GpuMesh& gpu)
{
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    constexpr GLsizei stride = 11 * sizeof(float);
    const std::size_t offsets[4] = {0, 3, 6, 8};
    const GLint sizes[4] = {3, 3, 2, 3};
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsets[i] * sizeof(float)));
    }
    for (GLuint i = 4; i <= 10; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    // The index buffer binding is part of the vertex array's state, so it has to be made while the
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBindVertexArray(0);
}

// Interleaves the vertex data and streams it with the indices. Positions and normals are passed
// apart from the mesh so that a deformed copy can reuse its texture coordinates and indices.
void FillMesh(GpuMesh& gpu, const Mesh& mesh, const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
              bool withSwell)
{
    std::vector<float> vertices;
    vertices.reserve(positions.size() * 11);
    // Just the first blend shape goes to the GPU, where its weight arrives with the instance.
    // Deformed meshes send zero offsets instead, in step with the zero weight Add gives them.
    const BlendShape* swell = withSwell && !mesh.BlendShapes.empty() ? &mesh.BlendShapes[0] : nullptr;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The number of positions decides the vertex count. Shorter arrays are filled up: an
        // upward normal, a zero texture coordinate and a zero offset.
        const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.UVs.size() ? mesh.UVs[i] : glm::vec2(0.0f);
        const glm::vec3 d = swell && i < swell->DeltaPositions.size() ? swell->DeltaPositions[i] : glm::vec3(0.0f);
        vertices.insert(vertices.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, uv.x, uv.y, d.x, d.y, d.z});
    }
    // Binding the vertex array first makes the index upload below land in this mesh's own index
    // buffer.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    gl::StreamData(GL_ARRAY_BUFFER, gpu.vertexCapacity, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data());
    gl::StreamData(GL_ELEMENT_ARRAY_BUFFER, gpu.indexCapacity, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
                   mesh.Indices.data());
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.Indices.size());
}

void DeleteMesh(GpuMesh& gpu)
{
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
}

}

// Returns false when a program or the sprite batch cannot be made, after which RenderFrame draws
// nothing. A failed overlay costs just a warning, and a missing font is replaced by a blank texel
// so that there is still a texture to bind.
bool Renderer::Impl::Init()
{
    litProgram = gl::BuildProgram("lit", shaders::kLitVertex, shaders::kLitFragment);
    shadowProgram = gl::BuildProgram("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    skyProgram = gl::BuildProgram("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    if (!litProgram || !shadowProgram || !skyProgram || !sprites.Init())
        return false;
    const SpriteAtlas& atlas = SpriteAtlas::Get();
    spriteTexture = MakeTexture(atlas.Picture().Width, atlas.Picture().Height, GL_RGBA, atlas.Picture().Pixels.data(), false);
    const Font& font = Font::Default();
    const std::uint8_t blank = 0;
    fontTexture = font.Loaded() ? MakeTexture(font.AtlasWidth(), font.AtlasHeight(), GL_RED, font.Atlas().data(), false)
                                : MakeTexture(1, 1, GL_RED, &blank, false);
    if (!overlay.Init())
        Log::Warning("the debug overlay could not start");
    return true;
}

void Renderer::Impl::InitWorld()
{
    worldReady = true;
    // Looks up the locations once, for DrawCamera to fetch by name. A uniform the linked program
    // does not use gets -1, which GL ignores when it is set.
    for (const char* name : {"u_viewProjection", "u_lightViewProjection", "u_texture", "u_shadowMap", "u_lightDirection",
                             "u_lightColor", "u_shadowStrength", "u_ambientSky", "u_ambientGround", "u_cameraPosition",
                             "u_shadowTexel", "u_fogColor", "u_fogRange"})
        litUniforms[name] = glGetUniformLocation(litProgram, name);
    shadowMatrix = glGetUniformLocation(shadowProgram, "u_lightViewProjection");
    glGenBuffers(1, &instanceBuffer);

    glGenVertexArrays(1, &skyVao);
    glGenBuffers(1, &skyVbo);
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
    glEnableVertexAttribArray(0);
    // A sky vertex is 6 floats: two for the position in clip space and four for the colour.
    // DrawBackground must write them in that order.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);

    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes sampling return the result of a depth comparison rather than the depth itself;
    // together with linear filtering this softens shadow edges across neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // This framebuffer holds depth and no colour, so its draw and read buffers are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool shadowsOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves framebuffer 0 bound, which need not be the frame's target. DrawCamera binds the
    // target again before drawing into it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!shadowsOk)
        Log::Warning("the shadow framebuffer is incomplete; drawing without shadows");
}

// Needs a current context. Names missing from the picture set share White's texture in the cache,
// so one texture can be deleted twice in the loop below; GL ignores the second deletion.
void Renderer::Impl::Destroy()
{
    overlay.Destroy();
    sprites.Destroy();
    for (auto& [mesh, gpu] : meshes)
        DeleteMesh(gpu);
    for (auto& [id, gpu] : deformedMeshes)
        DeleteMesh(gpu);
    for (auto& [key, texture] : textures)
        glDeleteTextures(1, &texture);
    const GLuint own[] = {spriteTexture, fontTexture, shadowTexture};
    glDeleteTextures(3, own);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &skyVbo);
    glDeleteVertexArrays(1, &skyVao);
    glDeleteProgram(litProgram);
    glDeleteProgram(shadowProgram);
    glDeleteProgram(skyProgram);
}

// Returns the texture for a picture's name, making it on first use with repeating edges. An empty
// name means White. A name without a picture is stored too, so its warning is logged once and not
// in each frame.
GLuint Renderer::Impl::Texture(const std::string& key)
{
    const std::string name = key.empty() ? "White" : key;
    if (auto found = textures.find(name); found != textures.end())
        return found->second;
    const Bitmap* image = Textures::Find(name);
    if (!image) {
        Log::Warning("no texture '" + name + "'; drawing it white");
        return textures[name] = Texture("White");
    }
    return textures[name] = MakeTexture(image->Width, image->Height, GL_RGBA, image->Pixels.data(), true);
}

// Gives the GPU copy of a shared mesh and refills it when the mesh's version has changed. The
// pointer stays valid while further meshes are added, because map entries do not move; it ends
// when Evict erases the entry.
GpuMesh* Renderer::Impl::Upload(const MeshPtr& mesh)
{
    GpuMesh& gpu = meshes[mesh.get()];
    if (!gpu.vao)
        SetupMeshVao(gpu);
    // An expired source covers a new entry, which has none yet, as well as a new mesh at a freed
    // mesh's address whose version happens to match.
    if (gpu.version != mesh->Version() || gpu.source.expired()) {
        FillMesh(gpu, *mesh, mesh->Positions, mesh->Normals, true);
        gpu.version = mesh->Version();
        gpu.source = mesh;
    }
    gpu.lastUsedFrame = frame;
    return &gpu;
}

// Refills the buffers on each call, as no version tells whether the deformed shape has changed.
// With two cameras the upload happens twice a frame.
GpuMesh* Renderer::Impl::UploadDeformed(const MeshRenderer& renderer)
{
    GpuMesh& gpu = deformedMeshes[renderer.InstanceId()];
    if (!gpu.vao)
        SetupMeshVao(gpu);
    FillMesh(gpu, *renderer.SharedMesh, renderer.DeformedPositions(), renderer.DeformedNormals(), false);
    gpu.lastUsedFrame = frame;
    return &gpu;
}

// Shared meshes also go after more than 600 frames without use, even if their owner lives; Upload
// simply makes them again when they return. Must not run while a FrameBuilder is in use, because
// its batches point at these entries.
void Renderer::Impl::Evict()
{
    // Meshes whose owners are gone (baked copies of removed enemies) give their buffers back.
    for (auto it = meshes.begin(); it != meshes.end();)
        if (it->second.source.expired() || frame - it->second.lastUsedFrame > 600) {
            DeleteMesh(it->second);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    // Deformed copies are dropped after more than 2 idle frames, as they would be refilled on
    // their next use in any case.
    for (auto it = deformedMeshes.begin(); it != deformedMeshes.end();)
        if (frame - it->second.lastUsedFrame > 2) {
            DeleteMesh(it->second);
            it = deformedMeshes.erase(it);
        } else {
            ++it;
        }
}

// The context must be current here, since Init makes GL objects. A failed start is logged and
// leaves an object whose Draw does nothing but reset the statistics.
Renderer::Renderer(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>())
{
    impl_->ready = impl_->Init();
    if (!impl_->ready)
        Log::Error("the renderer could not start: nothing will be drawn");
    if (!Font::Default().Loaded())
        Log::Error(Font::Default().Error());
}

// Without a context no GL call may be made, so the deletions are skipped.
Renderer::~Renderer()
{
    if (contextCurrent)
        impl_->Destroy();
}

// Draws into the given framebuffer from now on, at this size instead of the input's screen size.
void Renderer::SetTarget(unsigned framebuffer, int width, int height)
{
    impl_->framebuffer = framebuffer;
    impl_->targetSize = {width, height};
    impl_->fixedTarget = true;
}

SpriteBatch& SpritesOf(Renderer& renderer) { return renderer.impl_->sprites; }
unsigned SpriteTextureOf(Renderer& renderer) { return renderer.impl_->spriteTexture; }
unsigned FontTextureOf(Renderer& renderer) { return renderer.impl_->fontTexture; }
// The size of the frame being drawn, or of the last one drawn; RenderFrame sets it before any
// drawing starts.
glm::ivec2 TargetSizeOf(Renderer& renderer) { return renderer.size_; }

void Renderer::CountDrawCall(int triangles)
{
    ++stats_.DrawCalls;
    stats_.Triangles += triangles;
}

// While disabled, the target and the statistics keep what the last frame left in them.
void Renderer::Draw()
{
    if (enabled_)
        RenderFrame();
}

namespace {

// The light used for a camera's pass. These defaults apply when there is no main light. The
// direction is the way the light travels, not the way towards its source.
struct SceneLight {
    glm::vec3 direction = glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f));
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    float shadowStrength = 0.55f;
    Color sky{0.62f, 0.7f, 0.85f, 1.0f};
    Color ground{0.36f, 0.32f, 0.3f, 1.0f};
};

SceneLight ReadLight()
{
    SceneLight scene;
    if (const Light* light = Light::Main()) {
        scene.direction = glm::normalize(light->GetTransform().Forward());
        scene.color = light->LightColor;
        scene.intensity = light->Intensity;
        scene.shadowStrength = light->ShadowStrength;
        scene.sky = light->AmbientSky;
        scene.ground = light->AmbientGround;
    }
    return scene;
}

// A surface without a material counts as opaque, as does a shader kind not named in the switch.
Pass PassOf(const Material* material)
{
    if (!material)
        return Pass::Opaque;
    switch (material->Shader) {
    case ShaderKind::Transparent: return Pass::Transparent;
    case ShaderKind::Additive: return Pass::Additive;
    default: return Pass::Opaque;
    }
}

// Starts at 1 because the vertex shader is sent shape 0 with the mesh. A non-zero weight on a
// later shape sends the renderer down the slower path through UploadDeformed.
bool HasExtraShapes(const MeshRenderer& renderer)
{
    for (std::size_t i = 1; i < renderer.BlendShapeWeights.size(); ++i)
        if (renderer.BlendShapeWeights[i] != 0.0f)
            return true;
    return false;
}

}

// Gathers and draws the meshes of one camera. Collect has to run first, as it fills the batches
// and the instance buffer that DrawShadows and DrawSurfaces read.
class Renderer::FrameBuilder {
public:
    FrameBuilder(Renderer& renderer, Impl& impl) : renderer_(renderer), impl_(impl) {}

    void Collect(const Camera& camera, const std::vector<MeshRenderer*>& renderers)
    {
        const Frustum frustum(camera.ViewProjection());
        for (MeshRenderer* renderer : renderers) {
            if (!renderer->Enabled() || !renderer->SharedMesh || renderer->SharedMesh->Indices.empty())
                continue;
            // A mask of -1 lets every layer through. Otherwise bit n stands for layer n, so a mask
            // of 5 keeps layers 0 and 2.
            if (camera.CullingMask != -1 && !(camera.CullingMask & (1 << renderer->Object().Layer())))
                continue;
            const Bounds bounds = renderer->WorldBounds();
            const bool visible = frustum.Sees(bounds);
            if (!visible && !renderer->CastShadows)
                continue;
            const bool extra = HasExtraShapes(*renderer);
            GpuMesh* gpu = extra ? impl_.UploadDeformed(*renderer) : impl_.Upload(renderer->SharedMesh);
            // A renderer without materials still gets one round, and Add copes with a null
            // material. Each material draws the whole mesh again, not a section of it.
            const std::size_t materials = std::max<std::size_t>(1, renderer->SharedMaterials.size());
            for (std::size_t m = 0; m < materials; ++m)
                Add(*renderer, gpu, renderer->SharedMaterial(static_cast<int>(m)), extra, visible);
            if (visible)
                ++renderer_.stats_.Objects;
        }
        // Offsets can be given out once all batches have their final size. Batches of 3 casters
        // and 2 others, then 4 casters, start at 0 and 5. The copy below walks the unchanged map
        // in the same order, so the two agree.
        std::size_t offset = 0;
        for (auto& [key, batch] : batches_) {
            batch.offset = offset;
            offset += batch.casters.size() + batch.others.size();
        }
        std::vector<Instance> all;
        all.reserve(offset);
        for (auto& [key, batch] : batches_) {
            all.insert(all.end(), batch.casters.begin(), batch.casters.end());
            all.insert(all.end(), batch.others.begin(), batch.others.end());
        }
        glBindBuffer(GL_ARRAY_BUFFER, impl_.instanceBuffer);
        gl::StreamData(GL_ARRAY_BUFFER, impl_.instanceCapacity, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), all.data());
    }

    // Casters outside the view still cast into it; invisible non-casters were dropped above.
    void DrawShadows(const glm::mat4& lightMatrix)
    {
        glUseProgram(impl_.shadowProgram);
        glUniformMatrix4fv(impl_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(lightMatrix));
        // Casters lie at the front of a batch's range, so passing their count is enough to leave
        // the others out.
        for (auto& [key, batch] : batches_)
            if (std::get<2>(key) == Pass::Opaque && !batch.casters.empty())
                DrawBatch(batch, batch.casters.size());
    }

    void DrawSurfaces(Pass pass)
    {
        for (auto& [key, batch] : batches_) {
            // A batch can be empty: a shadow caster with a blended material that is out of view
            // makes an entry in Add but puts nothing in it.
            if (std::get<2>(key) != pass || batch.others.size() + batch.casters.size() == 0)
                continue;
            // DrawCamera leaves unit 1 active after binding the shadow map, so unit 0 has to be
            // chosen before the surface texture is bound.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            // The casters include ones outside the view, kept for their shadows; clipping discards
            // them here.
            DrawBatch(batch, batch.casters.size() + batch.others.size());
        }
    }

private:
    using Key = std::tuple<GpuMesh*, GLuint, Pass>;

    // Turns one renderer and material pair into an instance and files it under its batch, with
    // light grey and the White texture when there is no material.
    void Add(const MeshRenderer& renderer, GpuMesh* gpu, const Material* material, bool cpuDeformed, bool visible)
    {
        const Pass pass = PassOf(material);
        std::string textureKey = material ? material->Texture : std::string();
        Color color = material ? material->MainColor : Color{0.8f, 0.8f, 0.8f, 1.0f};
        // Global values take the place of the material's own. The material's colour is the
        // fallback for an unset global, and an empty global texture name keeps the material's
        // texture.
        if (material && material->UseGlobalFill) {
            color = ShaderGlobals::GetGlobalColor("_ColorMainGl", color);
            const std::string global = ShaderGlobals::GetGlobalTexture("_MainTexGl");
            textureKey = global.empty() ? textureKey : global;
        }
        Instance instance{};
        std::copy_n(glm::value_ptr(renderer.GetTransform().LocalToWorld()), 16, instance.model);
        CopyColor(instance.color, color);
        CopyColor(instance.changeColor, material ? material->ChangeColor : Color{0, 0, 0, 0});
        // Weights run to 100 for a full shape, so 50 becomes 0.5. A mesh deformed on the CPU gets
        // 0, or the first shape could be applied twice.
        instance.params[0] = cpuDeformed ? 0.0f : renderer.GetBlendShapeWeight(0) / 100.0f;
        instance.params[1] = material ? material->GetFloat("_Change") : 0.0f;
        instance.params[2] = material ? material->RimStrength : 0.35f;
        instance.params[3] = material && material->Shader != ShaderKind::Lit ? 1.0f : 0.0f;
        const GLuint texture = impl_.Texture(textureKey);
        Batch& batch = batches_[Key{gpu, texture, pass}];
        batch.mesh = gpu;
        batch.texture = texture;
        // Opaque casters are kept even when out of view. Blended surfaces cast no shadow, so they
        // are kept just when visible.
        if (renderer.CastShadows && pass == Pass::Opaque)
            batch.casters.push_back(instance);
        else if (visible)
            batch.others.push_back(instance);
    }

    // Draws the first count instances of a batch. The seven instance attributes are pointed at the
    // batch's part of the buffer: an offset of 5 starts at byte 560, and each attribute lies 16
    // bytes after the one before. The mesh's vertex array keeps these pointers, so they are set
    // again for each draw.
    void DrawBatch(const Batch& batch, std::size_t count)
    {
        glBindVertexArray(batch.mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, impl_.instanceBuffer);
        for (GLuint i = 0; i < 7; ++i)
            glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(batch.offset * sizeof(Instance) + i * 4 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        // A mesh of 36 indices drawn 5 times counts as 60 triangles.
        renderer_.CountDrawCall(batch.mesh->indexCount / 3 * static_cast<int>(count));
    }

    Renderer& renderer_;
    Impl& impl_;
    // The pass is part of the key, so one mesh and texture used both opaque and blended end up in
    // separate batches.
    std::map<Key, Batch> batches_;
};

// Draws one frame: clear, cameras, interface, overlay, then upkeep. The statistics are reset even
// when the renderer failed to start, so they read as zero then.
void Renderer::RenderFrame()
{
    const auto started = std::chrono::steady_clock::now();
    stats_ = {};
    if (!impl_->ready)
        return;
    Impl& impl = *impl_;
    ++impl.frame;
    const glm::ivec2 size = impl.fixedTarget ? impl.targetSize : glm::ivec2(engine_.GetInput().Screen());
    size_ = size;
    glBindFramebuffer(GL_FRAMEBUFFER, impl.framebuffer);
    glViewport(origin_.x, origin_.y, size.x, size.y);
    // Clearing obeys the scissor and the depth mask, so both are put right before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras;
    for (Camera* camera : engine_.FindComponents<Camera>())
        if (camera->Enabled())
            cameras.push_back(camera);
    // Lower depths draw first and higher ones over them. The stable sort keeps cameras of equal
    // depth in the order they were found, which avoids flicker between frames.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    const std::vector<UiDrawItem> interfaceItems = InterfaceDrawer::Items();
    const std::vector<MeshRenderer*> renderers = engine_.FindComponents<MeshRenderer>();
    const bool hidden = InterfaceDrawer::HidesScreen(interfaceItems, size);
    if (!cameras.empty() && !impl.worldReady)
        impl.InitWorld();
    for (Camera* camera : cameras)
        DrawCamera(*camera, renderers, size, hidden);

    impl.interface.Draw(engine_, *this, size, interfaceItems);
    if (overlayVisible_)
        impl.overlay.Draw(engine_, stats_, glm::vec2(size));
    // Eviction waits until the cameras are done, when no batch points into the mesh maps any more.
    if (impl.frame % 60 == 0)
        impl.Evict();
#ifndef NDEBUG
    // GL can hold more than one error flag. The first is logged, and the loop clears the rest so
    // that they are not blamed on the next frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        ++errorFrames_;
        Log::Error(std::string("GL error after a frame: ") + gl::ErrorName(error));
        while (glGetError() != GL_NO_ERROR) {
        }
    }
#endif
    // Covers the time spent issuing commands; the GPU may still be working on them.
    stats_.CpuMilliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Under a cover that hides the whole screen (the loading screen) the world, sky included, is drawn
// into one pixel: its meshes and textures still upload and the driver still readies its programs, so
// the first frame that shows it costs no more than any other, but a software rasteriser no longer
// fills every pixel of frames nobody sees while start-up waits on them.
void Renderer::DrawCamera(Camera& camera, const std::vector<MeshRenderer*>& renderers, glm::ivec2 size, bool hidden)
{
    // Limits drawing and clearing to the pixel at the given corner when the world is hidden, and
    // does nothing otherwise. It takes the corner because the shadow map and the target have
    // different origins.
    const auto clip = [&](glm::ivec2 origin) {
        if (!hidden)
            return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, 1, 1);
    };
    Impl& impl = *impl_;
    const SceneLight light = ReadLight();
    FrameBuilder frame(*this, impl);
    frame.Collect(camera, renderers);

    // Shadows from the sun over the area the camera looks at.
    const glm::vec3 eye = camera.GetTransform().Position();
    // The shadowed square is centred 14.4 units in front of the eye. As that is less than the
    // radius of 18, the surroundings of the eye itself are still inside.
    const glm::vec3 focus = eye + camera.GetTransform().Forward() * kShadowRadius * 0.8f;
    // A view matrix cannot be built when the up vector is parallel to the view direction, so a
    // nearly vertical light uses Z instead. The default light has a y of about -0.87 and keeps Y.
    const glm::vec3 up = std::abs(light.direction.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light looks from 60 units back, which puts the focus near the middle of its depth range
    // of 0.1 to 120, with room for casters on both sides.
    const glm::mat4 lightMatrix = glm::orthoLH_NO(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, 0.1f, 120.0f) *
                                  glm::lookAtLH(focus - light.direction * 60.0f, focus, up);
    glBindFramebuffer(GL_FRAMEBUFFER, impl.shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    clip({0, 0});
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
    // themselves through rounding. It is switched off again before the surfaces are drawn.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    frame.DrawShadows(lightMatrix);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glBindFramebuffer(GL_FRAMEBUFFER, impl.framebuffer);
    glViewport(origin_.x, origin_.y, size.x, size.y);
    clip(origin_);
    // Each camera starts with fresh depth, so a later camera's objects are not hidden by those of
    // an earlier one.
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawBackground(camera);
    // The background may clear through a scissor of its own.
    clip(origin_);

    const glm::mat4 viewProjection = camera.ViewProjection();
    glUseProgram(impl.litProgram);
    // Names must be in InitWorld's list. The map would answer 0 for an unknown one, and that
    // location can belong to another uniform.
    const auto uniform = [&impl](const char* name) { return impl.litUniforms[name]; };
    glUniformMatrix4fv(uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(uniform("u_lightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightMatrix));
    glUniform1i(uniform("u_texture"), 0);
    glUniform1i(uniform("u_shadowMap"), 1);
    glUniform3fv(uniform("u_lightDirection"), 1, glm::value_ptr(light.direction));
    const glm::vec3 lightColor = glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
    glUniform3fv(uniform("u_lightColor"), 1, glm::value_ptr(lightColor));
    glUniform1f(uniform("u_shadowStrength"), light.shadowStrength);
    glUniform3f(uniform("u_ambientSky"), light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(uniform("u_ambientGround"), light.ground.r, light.ground.g, light.ground.b);
    glUniform3fv(uniform("u_cameraPosition"), 1, glm::value_ptr(eye));
    glUniform1f(uniform("u_shadowTexel"), 1.0f / kShadowMapSize);
    if (const SkyGradient* sky = camera.GetComponent<SkyGradient>(); sky && sky->Enabled()) {
        const Color fog = sky->FogColor();
        glUniform3f(uniform("u_fogColor"), fog.r, fog.g, fog.b);
        glUniform2f(uniform("u_fogRange"), sky->FogStart, sky->FogEnd);
    } else {
        // The program keeps its uniforms between draws, so without this a camera with no sky would
        // take over the fog range of the one before.
        glUniform2f(uniform("u_fogRange"), 0.0f, 0.0f);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, impl.shadowTexture);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Opaque surfaces go first and write depth. The blended passes still test against it but do
    // not write, so they are hidden behind solid objects without cutting each other off.
    frame.DrawSurfaces(Pass::Opaque);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Alpha has its own factors so that the target's coverage builds up: 0.5 drawn over 0.5 gives
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    frame.DrawSurfaces(Pass::Transparent);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    frame.DrawSurfaces(Pass::Additive);
    glActiveTexture(GL_TEXTURE0);

    DrawEffects(camera, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Has to be off before the interface is drawn, which must reach more than the one pixel used
    // under a cover.
    glDisable(GL_SCISSOR_TEST);
}

// Fills the camera's background with a plain colour, or with a strip of coloured rows when an
// enabled SkyGradient sits beside the camera.
void Renderer::DrawBackground(const Camera& camera)
{
    Impl& impl = *impl_;
    const SkyGradient* sky = camera.GetComponent<SkyGradient>();
    if (!sky || !sky->Enabled()) {
        const Color& c = camera.BackgroundColor;
        // A clear ignores the viewport, so the scissor confines it to this renderer's rectangle.
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin_.x, origin_.y, size_.x, size_.y);
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // One row of vertices is made per colour key, and the GPU blends between rows. The ends 0 and
    // 1 are added so that the strip covers the full height whatever the keys are; sorting and
    // removing duplicates keeps rows in order without empty bands.
    std::vector<float> times{0.0f, 1.0f};
    for (const Gradient::ColorKey& key : sky->Colors.ColorKeys)
        times.push_back(std::clamp(key.Time, 0.0f, 1.0f));
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    std::vector<float> vertices;
    for (float t : times) {
        const Color c = sky->Colors.Evaluate(t);
        // Maps time to clip space, bottom to top: 0.4 lands at -0.2. The left and right corners
        // alternate as a triangle strip needs.
        for (float x : {-1.0f, 1.0f})
            vertices.insert(vertices.end(), {x, t * 2.0f - 1.0f, c.r, c.g, c.b, 1.0f});
    }
    // With the depth test off, depth is not written either, so the sky stays behind whatever is
    // drawn next.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(impl.skyProgram);
    glBindVertexArray(impl.skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl.skyVbo);
    gl::StreamData(GL_ARRAY_BUFFER, impl.skyCapacity, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertices.size() / 6));
    glBindVertexArray(0);
    // A strip has two triangles fewer than vertices: three rows give 6 vertices and 4 triangles.
    CountDrawCall(static_cast<int>(vertices.size() / 6 - 2));
}

// Draws particles and then world text as camera-space quads over the finished surfaces. It changes
// culling, depth and blend state, and DrawCamera restores depth writes and blending afterwards.
void Renderer::DrawEffects(const Camera& camera, const glm::mat4& viewProjection)
{
    Impl& impl = *impl_;
    const glm::vec3 right = camera.GetTransform().Right();
    const glm::vec3 up = camera.GetTransform().Up();
    const SpriteAtlas& atlas = SpriteAtlas::Get();
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);

    // Two rounds, as a flush draws with one blend function: ordinary particles first, additive
    // ones over them.
    for (bool additive : {false, true}) {
        impl.sprites.Begin(viewProjection, impl.spriteTexture, impl.fontTexture);
        for (ParticleSystem* effect : engine_.FindComponents<ParticleSystem>()) {
            const Material* material = effect->ParticleMaterial.Get();
            // An effect without a material belongs to the ordinary round. Effects under a Canvas
            // are left out of the world.
            if (!effect->Enabled() || (material && material->Shader == ShaderKind::Additive) != additive ||
                effect->GetComponentInParent<Canvas>())
                continue;
            // A material without a texture and a name the atlas lacks both fall back on the soft
            // particle.
            const glm::vec4* uv = atlas.Find(material && !material->Texture.empty() ? material->Texture : "Particle/Soft");
            if (!uv)
                uv = atlas.Find("Particle/Soft");
            const Color tint = material ? material->MainColor : Color{};
            for (const Particle& particle : effect->Particles()) {
                const glm::vec3 centre = effect->WorldPosition(particle);
                const float half = effect->SizeOf(particle) * 0.5f;
                // Half the quad's sides, turned by the rotation in radians within the camera's
                // plane. At 0 they are right and up; at a quarter turn they are up and minus
                // right, each scaled by half the size.
                const float c = std::cos(particle.Rotation) * half, s = std::sin(particle.Rotation) * half;
                const glm::vec3 a = right * c + up * s, b = -right * s + up * c;
                const glm::vec3 corners[4] = {centre - a - b, centre + a - b, centre + a + b, centre - a + b};
                const Color color = effect->ColorOf(particle);
                impl.sprites.Quad(corners, *uv, {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}, {});
                ++stats_.Particles;
            }
        }
        // The additive round adds the colour at full strength to what is there, without dimming it
        // first.
        glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        impl.sprites.Flush(*this);
    }

    // World text draws over everything so the feedback is never hidden by a part.
    glDisable(GL_DEPTH_TEST);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    impl.sprites.Begin(viewProjection, impl.spriteTexture, impl.fontTexture);
    const Font& font = Font::Default();
    for (WorldText* text : engine_.FindComponents<WorldText>()) {
        if (!text->Enabled() || text->Text.empty() || !font.Loaded())
            continue;
        const Transform& transform = text->GetTransform();
        // Text that faces the camera borrows the camera's axes and so stays parallel to the
        // screen; other text lies in its own transform's plane.
        const glm::vec3 textRight = text->FaceCamera ? right : transform.Right();
        const glm::vec3 textUp = text->FaceCamera ? up : transform.Up();
        const float width = font.MeasureWidth(text->Text, text->Size);
        // Centres the line vertically on the transform. An ascent of 0.8 and a descent of -0.2
        // give -0.3, so the text reaches from -0.5 to 0.5.
        const float baseline = -(font.Ascent(text->Size) + font.Descent(text->Size)) * 0.5f;
        SpriteStyle style;
        style.Mode = SpriteMode::Text;
        style.Outline = 0.12f;
        style.OutlineColor = text->OutlineColor;
        for (const Font::Placed& glyph : font.LayoutLine(text->Text, text->Size)) {
            // Glyphs are laid out from the line's start; moving them left by half the width
            // centres them, by 1.5 for a width of 3.
            const glm::vec2 min = glyph.Min + glm::vec2(-width * 0.5f, baseline);
            const glm::vec2 max = glyph.Max + glm::vec2(-width * 0.5f, baseline);
            const glm::vec3 origin = transform.Position();
            const glm::vec3 corners[4] = {origin + textRight * min.x + textUp * min.y, origin + textRight * max.x + textUp * min.y,
                                          origin + textRight * max.x + textUp * max.y, origin + textRight * min.x + textUp * max.y};
            impl.sprites.Quad(corners, glyph.Uv, text->TextColor, style);
        }
    }
    impl.sprites.Flush(*this);
}

}
