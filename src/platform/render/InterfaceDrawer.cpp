/*
 * Turns the interface's draw list into batched quads in screen pixels. Draw sets the blending
 * state, walks the items in list order and hands images and texts to Painter, then draws the
 * particles under canvases on top. Painter works out rectangles in an element's local units, and
 * Corners carries them through the world matrix before they enter the shared SpriteBatch. Pending
 * quads have to be flushed before the scissor changes, or they would be cut by the wrong
 * rectangle. HidesScreen uses the same kind of list to find an opaque image covering the whole
 * screen.
 */
#include "platform/render/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererInternals.h"
#include "platform/render/Textures.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

constexpr const char* kRounded = "Rounded";
// In element units, for a rounded sprite name that carries no radius.
constexpr float kDefaultCornerRadius = 32.0f;

// Screen pixels per element unit along x, so text and corners follow the element's scale.
float PixelsPerUnit(const glm::mat4& world) { return std::max(glm::length(glm::vec2(world[0])), 1e-4f); }

// The element's placement comes from its world matrix alone: the draw list's walk has just laid out
// every element, and laying the parents out again for each corner of each glyph cost most of a frame.
void Corners(const glm::mat4& world, const Rect& local, glm::vec3 (&out)[4])
{
    // Goes round the rectangle so that neighbours in the array share an edge, which Inside relies
    // on.
    const glm::vec2 points[4] = {local.Min, {local.Max.x, local.Min.y}, local.Max, {local.Min.x, local.Max.y}};
    for (int i = 0; i < 4; ++i)
        out[i] = glm::vec3(glm::vec2(world * glm::vec4(points[i], 0.0f, 1.0f)), 0.0f);
}

// Whether a point lies inside (or on the edge of) a convex quad given in either winding.
bool Inside(const glm::vec3 (&quad)[4], glm::vec2 point)
{
    bool left = false, right = false;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a(quad[i]), b(quad[(i + 1) % 4]);
        // The sign tells on which side of the edge the point lies, and a point outside sees both
        // signs. For a square from 0 to 10, (5, 5) gives 50 at each edge, while (15, 5) gives 50
        // at the bottom edge and -50 at the right one.
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        left = left || side > 0.0f;
        right = right || side < 0.0f;
    }
    return !(left && right);
}

// Radial origins as the interface names them (0 bottom, 1 right, 2 top, 3 left), as angles
// clockwise from the top.
float RadialOrigin(int origin)
{
    constexpr float kAngles[4] = {glm::pi<float>(), glm::half_pi<float>(), 0.0f, glm::three_over_two_pi<float>()};
    // Out-of-range origins are clamped to the nearest named one, so 7 counts as left.
    return kAngles[std::clamp(origin, 0, 3)];
}

// Lines of whole words that fit the width; a word wider than the width gets a line of its own.
std::vector<std::string> WrapLines(const Font& font, std::string_view text, float size, float width)
{
    std::vector<std::string> lines;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view paragraph = text.substr(0, end);
        // Drops the newline along with the paragraph. A newline at the very end therefore adds no
        // line, while two in a row leave an empty one between.
        text.remove_prefix(std::min(end + 1, text.size()));
        std::string line;
        for (std::size_t at = 0; at < paragraph.size();) {
            if (blank(paragraph[at])) {
                ++at;
                continue;
            }
            std::size_t stop = at;
            while (stop < paragraph.size() && !blank(paragraph[stop]))
                ++stop;
            const std::string_view word = paragraph.substr(at, stop - at);
            at = stop;
            // The first word is taken without measuring, so a too-wide word cannot loop or leave
            // an empty line before it.
            if (line.empty()) {
                line = word;
                continue;
            }
            // Remembers the length so the word can be taken off again if the line gets too wide.
            // Words are joined by one space, however many blanks stood between them.
            const std::size_t kept = line.size();
            line.append(" ").append(word);
            if (font.MeasureWidth(line, size) > width) {
                line.resize(kept);
                lines.push_back(std::move(line));
                line = word;
            }
        }
        // Pushed even when empty, so that blank lines keep their height in the text block.
        lines.push_back(std::move(line));
    }
    return lines;
}

// Adds the quads of one element at a time to a batch that has already begun. It keeps references
// to the batch, the atlas and the warned names, so these must outlive it, and the atlas must
// contain "White".
class Painter {
public:
    Painter(SpriteBatch& batch, const SpriteAtlas& atlas, std::set<std::string>& warned)
        : batch_(batch), atlas_(atlas), white_(*atlas.Find("White")), warned_(warned)
    {
    }

    void DrawImage(Image& image, float groupAlpha)
    {
        Color color = image.TintedColor();
        color.a *= groupAlpha;
        if (color.a <= 0.0f || image.VisibleFraction() <= 0.0f)
            return;
        RectTransform& rect = image.GetRect();
        const glm::mat4& world = rect.GetTransform().LocalToWorld();
        const Rect laidOut = rect.LaidOutRect();
        SpriteStyle style;
        glm::vec4 uv = white_;
        float aspect = 0.0f;
        // Names starting with the prefix are drawn as a shape and never looked up in the atlas.
        if (image.Sprite.rfind(kRounded, 0) == 0) {
            style.Mode = SpriteMode::RoundedRect;
            // Skips the seven letters of the prefix and one separator, then reads a radius in
            // element units: "Rounded/24" at 2 pixels per unit gives 48 pixels.
            const std::string radius = image.Sprite.size() > 8 ? image.Sprite.substr(8) : std::string();
            style.CornerRadius = (radius.empty() ? kDefaultCornerRadius : std::strtof(radius.c_str(), nullptr)) * PixelsPerUnit(world);
        } else if (!image.Sprite.empty()) {
            if (const glm::vec4* found = atlas_.Find(image.Sprite)) {
                uv = *found;
                // Width over height in atlas texels: a sprite spanning 0.25 by 0.5 of a 1024 by
                // 512 atlas has aspect 1. It stays 0 where no sprite was found, which WholeRect
                // takes as no proportion to keep.
                aspect = (uv.z - uv.x) * atlas_.Picture().Width / ((uv.w - uv.y) * atlas_.Picture().Height);
            } else if (warned_.insert(image.Sprite).second) {
                Log::Warning("no sprite '" + image.Sprite + "'; drawing a plain rectangle");
            }
        }
        const Rect covered = image.CoveredPart(laidOut, aspect);
        const Rect whole = WholeRect(image, laidOut, aspect);
        // A horizontal or vertical fill shows the matching part of the picture, not a squeezed one.
        const glm::vec2 size = glm::max(whole.Size(), glm::vec2(1e-6f));
        // The covered part as fractions of the whole picture, applied to the texture rectangle
        // next: with a whole of 0..100 and 0..50 covered, the quad takes the left half of the
        // sprite. The lower bound on size avoids dividing by zero for an empty rectangle.
        const glm::vec2 from = (covered.Min - whole.Min) / size, to = (covered.Max - whole.Min) / size;
        const glm::vec4 cut{uv.x + (uv.z - uv.x) * from.x, uv.y + (uv.w - uv.y) * from.y, uv.x + (uv.z - uv.x) * to.x,
                            uv.y + (uv.w - uv.y) * to.y};
        // A sweep cannot be expressed by a smaller rectangle, so the style carries its amount,
        // direction and starting angle.
        if (image.DrawMode == ImageMode::Filled && image.Fill == FillMethod::Radial360) {
            style.Radial = true;
            style.RadialAmount = image.VisibleFraction();
            style.RadialClockwise = image.FillClockwise;
            style.RadialOrigin = RadialOrigin(image.FillOrigin);
        }
        style.PixelSize = covered.Size() * PixelsPerUnit(world);
        // True for unnamed, missing and rounded sprites, which keep the white rectangle, as well
        // as for "White" itself.
        style.Solid = uv == white_;
        glm::vec3 corners[4];
        Corners(world, covered, corners);
        batch_.Quad(corners, cut, color, style);
    }

    void DrawText(Text& text, float groupAlpha)
    {
        const Font& font = Font::Default();
        Color color = text.TintedColor();
        color.a *= groupAlpha;
        if (!font.Loaded() || text.Value.empty() || color.a <= 0.0f)
            return;
        RectTransform& rect = text.GetRect();
        const glm::mat4& world = rect.GetTransform().LocalToWorld();
        const Rect box = rect.LaidOutRect();
        const float size = text.FontSize;
        const float lineHeight = size * 1.15f;
        const std::vector<std::string> lines = WrapLines(font, text.Value, size, box.Size().x);
        const glm::vec2 pivot = text.AlignmentPivot();
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        // A pivot of 0 puts the block at the bottom and 1 at the top. Two lines of size 20 are 46
        // units high; centred in a box from 0 to 100 their top is at 27 + 46 = 73.
        const float top = box.Min.y + (box.Size().y - blockHeight) * pivot.y + blockHeight;
        // Centre the glyphs' visible height (ascent above the baseline) in each line.
        const float lift = (lineHeight - font.Ascent(size) - font.Descent(size)) * 0.5f;
        SpriteStyle style;
        style.Mode = SpriteMode::Text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float width = font.MeasureWidth(lines[i], size);
            // Each line is aligned by its own width. The pen starts from the line's lower edge,
            // hence i + 1, and lift raises it to the baseline.
            const glm::vec2 pen{box.Min.x + (box.Size().x - width) * pivot.x, top - lineHeight * static_cast<float>(i + 1) + lift};
            for (const Font::Placed& glyph : font.LayoutLine(lines[i], size)) {
                glm::vec3 corners[4];
                Corners(world, {pen + glyph.Min, pen + glyph.Max}, corners);
                batch_.Quad(corners, glyph.Uv, color, style);
            }
        }
    }

private:
    // The full place of the picture before any fill cuts it: with PreserveAspect, the largest
    // centred rectangle of that aspect. A 200 by 100 element showing a square sprite gives 100 by
    // 100.
    static Rect WholeRect(const Image& image, Rect rect, float aspect)
    {
        const glm::vec2 size = rect.Size();
        if (image.PreserveAspect && aspect > 0.0f && size.x > 0.0f && size.y > 0.0f) {
            const glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
            rect = {rect.Center() - fitted * 0.5f, rect.Center() + fitted * 0.5f};
        }
        return rect;
    }

    SpriteBatch& batch_;
    const SpriteAtlas& atlas_;
    const glm::vec4 white_;
    std::set<std::string>& warned_;
};

// Sets the scissor from a clip rectangle in viewport pixels; origin moves it to where the viewport
// lies in the framebuffer.
void Scissor(bool clipped, const Rect& clip, glm::ivec2 origin)
{
    if (!clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so that partly covered pixels are kept: 10.3 to 20.2 becomes 10 to 21, 11
    // pixels wide. The size is held at zero or more because glScissor rejects negative ones.
    const glm::ivec2 min = glm::ivec2(glm::floor(clip.Min)) + origin;
    const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(clip.Max)) + origin - min, glm::ivec2(0));
    glScissor(min.x, min.y, size.x, size.y);
}

}

std::vector<UiDrawItem> InterfaceDrawer::Items()
{
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->DrawList() : std::vector<UiDrawItem>();
}

// True only when a single image covers the screen by itself; several that do so together are not
// recognised. Sprites, fills, clipped items and anything below full alpha are passed over, since
// the screen could show through them.
bool InterfaceDrawer::HidesScreen(const std::vector<UiDrawItem>& items, glm::ivec2 size)
{
    const glm::vec2 screen[4] = {{0.0f, 0.0f}, {size.x, 0.0f}, glm::vec2(size), {0.0f, size.y}};
    for (const UiDrawItem& item : items) {
        const Image* image = dynamic_cast<const Image*>(item.Element);
        if (!image || !image->Sprite.empty() || image->DrawMode == ImageMode::Filled || item.Clipped)
            continue;
        if (image->TintedColor().a * item.Groups.Alpha < 1.0f)
            continue;
        glm::vec3 corners[4];
        Corners(image->GetRect().GetTransform().LocalToWorld(), image->CoveredPart(image->GetRect().LaidOutRect(), 0.0f), corners);
        // The quad is convex, so holding all four screen corners means holding the whole screen.
        if (std::all_of(std::begin(screen), std::end(screen), [&corners](glm::vec2 point) { return Inside(corners, point); }))
            return true;
    }
    return false;
}

// With nothing to draw, returns before touching any GL state. Otherwise depth testing, culling and
// depth writes are left off and blending on, so later passes must set what they need.
void InterfaceDrawer::Draw(Engine& engine, Renderer& renderer, glm::ivec2 size, const std::vector<UiDrawItem>& items)
{
    std::vector<ParticleSystem*> effects;
    for (ParticleSystem* effect : engine.FindComponents<ParticleSystem>())
        if (effect->Enabled() && effect->ParticleCount() > 0 && effect->GetComponentInParent<Canvas>())
            effects.push_back(effect);
    if (items.empty() && effects.empty())
        return;

    SpriteBatch& batch = SpritesOf(renderer);
    // One unit is one pixel, with the origin at the bottom left.
    const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Begin(screen, SpriteTextureOf(renderer), FontTextureOf(renderer));
    const SpriteAtlas& atlas = SpriteAtlas::Get();
    Painter painter(batch, atlas, warned_);
    bool clipped = false;
    Rect clip;
    Scissor(false, clip, renderer.ViewportOrigin());
    for (const UiDrawItem& item : items) {
        // Neighbouring items with the same clip share a batch; the rectangle is compared only
        // while clipping is on.
        if (item.Clipped != clipped || (clipped && !(item.Clip == clip))) {
            batch.Flush(renderer);
            clipped = item.Clipped;
            clip = item.Clip;
            Scissor(clipped, clip, renderer.ViewportOrigin());
        }
        if (Image* image = dynamic_cast<Image*>(item.Element))
            painter.DrawImage(*image, item.Groups.Alpha);
        else if (Text* text = dynamic_cast<Text*>(item.Element))
            painter.DrawText(*text, item.Groups.Alpha);
    }
    // The last items still need their own scissor, so they are flushed before it is switched off
    // for the particles.
    batch.Flush(renderer);
    Scissor(false, clip, renderer.ViewportOrigin());

    // Particles under a canvas live in screen pixels (the canvas's world space).
    for (ParticleSystem* effect : effects) {
        const Material* material = effect->ParticleMaterial.Get();
        // The soft dot stands in when there is no material or texture name, and again below when
        // the atlas lacks the named one.
        const glm::vec4* uv = atlas.Find(material && !material->Texture.empty() ? material->Texture : "Particle/Soft");
        for (const Particle& particle : effect->Particles()) {
            const glm::vec3 centre = effect->WorldPosition(particle);
            const float half = effect->SizeOf(particle) * 0.5f;
            const glm::vec3 corners[4] = {centre + glm::vec3(-half, -half, 0), centre + glm::vec3(half, -half, 0),
                                          centre + glm::vec3(half, half, 0), centre + glm::vec3(-half, half, 0)};
            batch.Quad(corners, uv ? *uv : *atlas.Find("Particle/Soft"), effect->ColorOf(particle), {});
        }
    }
    batch.Flush(renderer);
}

}
