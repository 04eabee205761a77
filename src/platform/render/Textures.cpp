/*
 * Makes pictures for surfaces and sprites in code, and adds PNG files from the run's content
 * folder. Shapes are signed distance functions that IconCanvas turns into pixels with smooth
 * edges, painted back to front; other pictures compute a colour per pixel through Fill.
 * Textures::Find makes or loads a surface picture on request and keeps it by content folder and
 * key. SpriteAtlas::Get builds one atlas per content folder on first use, packing the code-made
 * sprites and the content's icons into a single picture with a uv rectangle per key. Row 0 is the
 * bottom throughout, so y grows upwards.
 */
#include "platform/render/Textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stb_image.h>

#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"

namespace engine {

// Four bytes per pixel, rows from the bottom. x and y are not checked, so they must lie inside the
// picture.
glm::u8vec4 Bitmap::At(int x, int y) const
{
    const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
    return {Pixels[at], Pixels[at + 1], Pixels[at + 2], Pixels[at + 3]};
}

namespace {

using Sdf = std::function<float(glm::vec2)>;

// A small painter: shapes as signed distances (pixels, negative inside), antialiased, painted over.
class IconCanvas {
public:
    IconCanvas(int width, int height) : image_{width, height, std::vector<std::uint8_t>(width * height * 4, 0)} {}

    // Every shape is a distance that changes at most a pixel per pixel, so a block whose centre lies
    // farther outside than the block reaches holds no covered pixel and is skipped whole, and one whose
    // centre lies as deep inside is covered whole without asking the shape again.
    void Paint(const Sdf& shape, glm::vec4 color)
    {
        constexpr int kBlock = 8;
        // The centre of the farthest pixel lies 3.5 pixels away on each axis, about 4.95 on the
        // diagonal; with one pixel of margin the reach is about 5.95.
        const float reach = (kBlock - 1) * 0.5f * std::sqrt(2.0f) + 1.0f;
        for (int top = 0; top < image_.Height; top += kBlock)
            for (int left = 0; left < image_.Width; left += kBlock) {
                const int bottom = std::min(top + kBlock, image_.Height), right = std::min(left + kBlock, image_.Width);
                const float atCentre = shape({(left + right) * 0.5f, (top + bottom) * 0.5f});
                // Skips a block whose centre is more than about 6.45 outside: even its nearest
                // pixel is then over 1.5 outside, past the half pixel where coverage ends.
                if (atCentre - reach > 0.5f)
                    continue;
                const bool inside = atCentre + reach < -0.5f;
                // A translucent colour must still mix with what lies below, so only opaque ones
                // take the shortcut.
                if (inside && color.a == 1.0f) {
                    Cover(left, top, right, bottom, color);
                    continue;
                }
                // Coverage is one half on the edge and changes over one pixel: a pixel centre 0.2
                // outside gets 0.3.
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        Blend(x, y, (inside ? 1.0f : std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f)) * color.a, color);
            }
    }
    void Fill(const std::function<glm::vec4(int, int)>& color)
    {
        for (int y = 0; y < image_.Height; ++y)
            for (int x = 0; x < image_.Width; ++x) {
                const glm::vec4 c = glm::clamp(color(x, y), 0.0f, 1.0f) * 255.0f;
                std::uint8_t* pixel = &image_.Pixels[(static_cast<std::size_t>(y) * image_.Width + x) * 4];
                for (int i = 0; i < 4; ++i)
                    pixel[i] = static_cast<std::uint8_t>(std::lround(c[i]));
            }
    }
    // Moves the pixels out, so the canvas must not be painted on afterwards.
    Bitmap Take() { return std::move(image_); }

private:
    // What Blend leaves under a fully covering opaque colour: the colour, whatever was below.
    void Cover(int left, int top, int right, int bottom, glm::vec4 color)
    {
        std::uint8_t opaque[4] = {0, 0, 0, 255};
        for (int c = 0; c < 3; ++c)
            opaque[c] = static_cast<std::uint8_t>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                std::copy(opaque, opaque + 4, &image_.Pixels[(static_cast<std::size_t>(y) * image_.Width + x) * 4]);
    }
    void Blend(int x, int y, float coverage, glm::vec4 color)
    {
        if (coverage <= 0.0f)
            return;
        std::uint8_t* pixel = &image_.Pixels[(static_cast<std::size_t>(y) * image_.Width + x) * 4];
        const float below = pixel[3] / 255.0f;
        const float alpha = coverage + below * (1.0f - coverage);
        for (int c = 0; c < 3; ++c) {
            // Straight alpha, so the weighted sum is divided by the resulting alpha: a first
            // stroke with coverage 0.25 on an empty pixel keeps its full colour and only the alpha
            // is 0.25. The floor of 1e-6 guards the division.
            const float mixed = (color[c] * coverage + pixel[c] / 255.0f * below * (1.0f - coverage)) / std::max(alpha, 1e-6f);
            pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }

    Bitmap image_;
};

Sdf Circle(glm::vec2 centre, float radius)
{
    return [=](glm::vec2 p) { return glm::distance(p, centre) - radius; };
}

// radius is the middle of the band, so radius 40 and width 5 cover 37.5 to 42.5.
Sdf Ring(glm::vec2 centre, float radius, float width)
{
    return [=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - radius) - width * 0.5f; };
}

// The half size is reduced by the corner radius and the distance then by the same amount, which
// rounds the corners without moving the sides. radius may be at most half the shorter side.
Sdf Box(glm::vec2 min, glm::vec2 max, float radius = 0.0f)
{
    return [=](glm::vec2 p) {
        const glm::vec2 centre = (min + max) * 0.5f;
        const glm::vec2 half = (max - min) * 0.5f - radius;
        const glm::vec2 d = glm::abs(p - centre) - half;
        // Beside a corner the first term is the diagonal distance, 5 for d = (3, 4); inside, where
        // both are negative, the second term gives the depth to the nearest side.
        return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

// A thick line with round ends that reach half the width past a and b. The two points must differ,
// since their squared distance is a divisor.
Sdf Segment(glm::vec2 a, glm::vec2 b, float width)
{
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // Clamping puts points beyond an end at that end: for a = (0, 0), b = (10, 0) and width 4,
        // the point (13, 4) gets t = 1 and distance 5 - 2 = 3.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + ab * t) - width * 0.5f;
    };
}

// Takes a closed outline, concave or not and in either winding, with no two neighbouring points
// equal. It keeps the smallest squared distance to an edge and takes one square root at the end.
Sdf Polygon(std::vector<glm::vec2> points)
{
    return [points](glm::vec2 p) {
        float d = glm::dot(p - points[0], p - points[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
            const glm::vec2 e = points[j] - points[i];
            const glm::vec2 w = p - points[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            // Each edge crossed by a horizontal ray from p flips the sign. One height comparison
            // includes its end and the other does not, so a ray through a corner still gives the
            // right parity.
            const bool c1 = p.y >= points[i].y, c2 = p.y < points[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

// Keeps the part of a at or above y, as the larger of two distances is their overlap. The result
// still changes by at most one pixel per pixel, which Paint relies on.
Sdf Above(Sdf a, float y)
{
    return [=](glm::vec2 p) { return std::max(a(p), y - p.y); };
}

// Ten points, 36 degrees apart and anticlockwise from the top, alternating the outer and inner
// radius; centre (64, 60) with outer 60 starts at (64, 120).
std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * i / 5.0f;
        const float r = i % 2 ? inner : outer;
        points.push_back(centre + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

// The coordinates in the icon functions below are pixels on a canvas of this size, so changing it
// does not scale them.
constexpr int kIcon = 128;
const glm::vec4 kGold{1.0f, 0.78f, 0.16f, 1.0f};
const glm::vec4 kDarkGold{0.82f, 0.5f, 0.05f, 1.0f};
const glm::vec4 kInk{0.13f, 0.1f, 0.18f, 1.0f};

Bitmap Coin()
{
    IconCanvas c(kIcon, kIcon);
    c.Paint(Circle({64, 64}, 58), kDarkGold);
    // Three pixels higher than the rim, so the dark edge is 8 pixels thick below and 2 above.
    c.Paint(Circle({64, 67}, 53), kGold);
    c.Paint(Ring({64, 67}, 40, 5), kDarkGold);
    c.Paint(Box({56, 44}, {72, 90}, 6), kDarkGold);
    c.Paint(Segment({36, 84}, {46, 98}, 7), {1.0f, 0.95f, 0.7f, 0.9f});
    return c.Take();
}

Bitmap Skull()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 bone{0.96f, 0.95f, 0.9f, 1.0f};
    // Both ink shapes come before the bone ones, which are 5 pixels smaller; painting ink and bone
    // in pairs would leave ink from the jaw across the head.
    c.Paint(Circle({64, 74}, 46), kInk);
    c.Paint(Box({36, 18}, {92, 58}, 10), kInk);
    c.Paint(Circle({64, 74}, 41), bone);
    c.Paint(Box({41, 23}, {87, 58}, 8), bone);
    c.Paint(Circle({46, 70}, 12), kInk);
    c.Paint(Circle({82, 70}, 12), kInk);
    c.Paint(Polygon({{64, 58}, {57, 46}, {71, 46}}), kInk);
    for (float x : {52.0f, 64.0f, 76.0f})
        c.Paint(Segment({x, 24}, {x, 36}, 4), kInk);
    return c.Take();
}

Bitmap Syringe()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 glass{0.85f, 0.95f, 1.0f, 1.0f};
    const glm::vec4 liquid{0.35f, 0.9f, 0.45f, 1.0f};
    const glm::vec4 steel{0.7f, 0.74f, 0.8f, 1.0f};
    c.Paint(Segment({30, 30}, {10, 10}, 5), steel);
    c.Paint(Segment({34, 34}, {86, 86}, 34), kInk);
    c.Paint(Segment({34, 34}, {86, 86}, 26), glass);
    c.Paint(Segment({38, 38}, {66, 66}, 16), liquid);
    c.Paint(Segment({86, 86}, {106, 106}, 9), kInk);
    c.Paint(Segment({96, 116}, {116, 96}, 10), kInk);
    c.Paint(Segment({78, 98}, {98, 78}, 8), kInk);
    return c.Take();
}

// The power-up icons: a dynamite stick, a rocket, a sack and a flying saucer.
Bitmap DynamiteIcon()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 red{0.9f, 0.22f, 0.27f, 1.0f};
    c.Paint(Segment({40, 28}, {88, 92}, 40), kInk);
    c.Paint(Segment({40, 28}, {88, 92}, 32), red);
    c.Paint(Segment({50, 44}, {72, 74}, 6), {1.0f, 1.0f, 1.0f, 0.35f});
    c.Paint(Segment({92, 98}, {104, 110}, 5), kInk);
    c.Paint(Circle({106, 112}, 9), {1.0f, 0.82f, 0.4f, 1.0f});
    c.Paint(Circle({106, 112}, 4), {1.0f, 1.0f, 0.9f, 1.0f});
    return c.Take();
}

Bitmap RocketIcon()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 body{0.93f, 0.93f, 0.93f, 1.0f};
    const glm::vec4 nose{0.95f, 0.36f, 0.33f, 1.0f};
    c.Paint(Polygon({{30, 38}, {18, 18}, {46, 26}}), nose);
    c.Paint(Segment({40, 40}, {84, 84}, 30), kInk);
    c.Paint(Segment({40, 40}, {84, 84}, 22), body);
    c.Paint(Polygon({{84, 84}, {112, 112}, {96, 78}}), kInk);
    c.Paint(Polygon({{86, 86}, {108, 108}, {94, 80}}), nose);
    c.Paint(Circle({60, 60}, 7), {0.45f, 0.8f, 0.95f, 1.0f});
    c.Paint(Polygon({{24, 44}, {34, 34}, {20, 58}}), nose);
    c.Paint(Polygon({{44, 24}, {34, 34}, {58, 20}}), nose);
    return c.Take();
}

Bitmap SwallowIcon()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 sack{0.7f, 0.53f, 0.92f, 1.0f};
    c.Paint(Circle({64, 56}, 40), kInk);
    c.Paint(Circle({64, 56}, 33), sack);
    c.Paint(Box({50, 88}, {78, 108}, 6), kInk);
    c.Paint(Box({55, 92}, {73, 104}, 4), sack);
    c.Paint(Circle({50, 66}, 8), {1.0f, 1.0f, 1.0f, 0.4f});
    return c.Take();
}

Bitmap UfoIcon()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 beam{0.45f, 0.94f, 0.87f, 0.45f};
    // Lies on the empty canvas, so its alpha of 0.45 is kept in the sprite (115 of 255) and the
    // scene shows through.
    c.Paint(Polygon({{50, 60}, {78, 60}, {100, 10}, {28, 10}}), beam);
    c.Paint(Circle({64, 80}, 22), {0.45f, 0.94f, 0.87f, 1.0f});
    c.Paint(Box({16, 62}, {112, 82}, 10), kInk);
    c.Paint(Box({21, 66}, {107, 78}, 6), {0.55f, 0.6f, 0.68f, 1.0f});
    for (float x : {38.0f, 64.0f, 90.0f})
        c.Paint(Circle({x, 72}, 4), {1.0f, 0.82f, 0.4f, 1.0f});
    return c.Take();
}

Bitmap Lock()
{
    IconCanvas c(kIcon, kIcon);
    // The straight cut at y 68 disappears under the body, whose top is at 74.
    c.Paint(Above(Ring({64, 72}, 24, 12), 68), {0.72f, 0.74f, 0.8f, 1.0f});
    c.Paint(Box({46, 60}, {52, 74}), {0.72f, 0.74f, 0.8f, 1.0f});
    c.Paint(Box({76, 60}, {82, 74}), {0.72f, 0.74f, 0.8f, 1.0f});
    c.Paint(Box({28, 14}, {100, 74}, 10), kDarkGold);
    c.Paint(Box({32, 18}, {96, 70}, 8), kGold);
    c.Paint(Circle({64, 50}, 9), kInk);
    c.Paint(Polygon({{60, 48}, {68, 48}, {71, 28}, {57, 28}}), kInk);
    return c.Take();
}

Bitmap Advert()
{
    IconCanvas c(kIcon, kIcon);
    c.Paint(Box({12, 24}, {116, 104}, 18), {0.1f, 0.35f, 0.85f, 1.0f});
    c.Paint(Box({18, 30}, {110, 98}, 14), {0.22f, 0.55f, 1.0f, 1.0f});
    c.Paint(Polygon({{52, 44}, {88, 64}, {52, 84}}), {1, 1, 1, 1});
    return c.Take();
}

Bitmap Star()
{
    IconCanvas c(kIcon, kIcon);
    const Sdf star = Polygon(StarPoints({64, 60}, 60, 26));
    // Taking 4 off a distance grows the shape by 4 pixels all round and rounds its corners, which
    // gives the star its rim.
    c.Paint([star](glm::vec2 p) { return star(p) - 4.0f; }, kDarkGold);
    c.Paint(star, {1.0f, 0.86f, 0.2f, 1.0f});
    return c.Take();
}

Bitmap Check()
{
    IconCanvas c(kIcon, kIcon);
    c.Paint(Segment({26, 66}, {52, 38}, 20), {0.2f, 0.85f, 0.35f, 1.0f});
    c.Paint(Segment({52, 38}, {102, 94}, 20), {0.2f, 0.85f, 0.35f, 1.0f});
    return c.Take();
}

// Eight teeth round a ring: the settings button.
Bitmap Gear()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec2 centre{64.0f, 64.0f};
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = glm::two_pi<float>() * static_cast<float>(tooth) / 8.0f;
        const glm::vec2 along{std::cos(angle), std::sin(angle)};
        // Teeth begin inside the ring's band of 17 to 39 pixels and their round ends reach 62,
        // just short of the canvas edge at 64.
        c.Paint(Segment(centre + along * 30.0f, centre + along * 52.0f, 20), kInk);
    }
    c.Paint(Ring(centre, 28, 22), kInk);
    return c.Take();
}

Bitmap Heart()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 red{0.95f, 0.2f, 0.3f, 1.0f};
    c.Paint(Circle({44, 76}, 28), red);
    c.Paint(Circle({84, 76}, 28), red);
    c.Paint(Polygon({{19, 66}, {109, 66}, {64, 14}}), red);
    return c.Take();
}

// A head in a crosshair: the HUD's headshot tally, apart from the skull that counts kills.
Bitmap Headshot()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 red{0.95f, 0.22f, 0.3f, 1.0f};
    const glm::vec4 skin{1.0f, 0.84f, 0.7f, 1.0f};
    c.Paint(Circle({64, 60}, 26), kInk);
    c.Paint(Circle({64, 60}, 22), skin);
    c.Paint(Box({40, 16}, {88, 36}, 10), kInk);
    c.Paint(Ring({64, 60}, 46, 9), red);
    // The four strokes stop 36 pixels from the centre; with round ends of 4.5 that leaves a gap to
    // the head, whose outline has radius 26.
    for (const auto& [a, b] : {std::pair{glm::vec2{64, 124}, glm::vec2{64, 96}}, std::pair{glm::vec2{64, 4}, glm::vec2{64, 24}},
                               std::pair{glm::vec2{4, 60}, glm::vec2{28, 60}}, std::pair{glm::vec2{124, 60}, glm::vec2{100, 60}}})
        c.Paint(Segment(a, b, 9), red);
    c.Paint(Circle({64, 60}, 5), red);
    return c.Take();
}

// The finish at the end of the progress bar: a chequered flag.
Bitmap Flag()
{
    IconCanvas c(kIcon, kIcon);
    c.Paint(Box({20, 6}, {30, 122}, 4), kInk);
    c.Paint(Box({28, 60}, {112, 120}, 6), kInk);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const glm::vec2 min{32.0f + column * 19.5f, 64.0f + row * 18.0f};
            c.Paint(Box(min, min + glm::vec2(19.5f, 18.0f)), (row + column) % 2 ? kInk : glm::vec4(1.0f));
        }
    return c.Take();
}

// A boss level's end of the bar: a crowned skull.
Bitmap Boss()
{
    IconCanvas c(kIcon, kIcon);
    const glm::vec4 bone{0.96f, 0.95f, 0.9f, 1.0f};
    c.Paint(Circle({64, 56}, 40), kInk);
    c.Paint(Box({40, 8}, {88, 40}, 8), kInk);
    c.Paint(Circle({64, 56}, 35), bone);
    c.Paint(Box({45, 13}, {83, 40}, 6), bone);
    c.Paint(Circle({50, 54}, 10), kInk);
    c.Paint(Circle({78, 54}, 10), kInk);
    c.Paint(Polygon({{26, 86}, {102, 86}, {112, 124}, {86, 102}, {64, 126}, {42, 102}, {16, 124}}), kDarkGold);
    c.Paint(Polygon({{30, 90}, {98, 90}, {104, 114}, {86, 96}, {64, 118}, {42, 96}, {24, 114}}), kGold);
    return c.Take();
}

Bitmap PauseIcon()
{
    IconCanvas c(kIcon, kIcon);
    c.Paint(Box({30, 18}, {56, 110}, 8), {1, 1, 1, 1});
    c.Paint(Box({72, 18}, {98, 110}, 8), {1, 1, 1, 1});
    return c.Take();
}

// Clear in the middle, opaque at the rim: the damage overlay's edge of the screen.
Bitmap Vignette()
{
    IconCanvas c(128, 128);
    c.Fill([](int x, int y) {
        const glm::vec2 d = (glm::vec2(x + 0.5f, y + 0.5f) - 64.0f) / 64.0f;
        // Clear up to 0.55 of the half width, then a smooth rise that is complete at 1.15: about
        // 0.84 at the middle of a side and 1 in the corners.
        const float r = std::clamp((glm::length(d) - 0.55f) / 0.6f, 0.0f, 1.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, r * r * (3.0f - 2.0f * r));
    });
    return c.Take();
}

// A white disc whose alpha eases to 0 at 32 pixels, with 0.5 halfway. Pixels with no alpha are
// white too, so filtering does not darken the rim, and the vertex colour alone sets the tint.
Bitmap Soft()
{
    IconCanvas c(64, 64);
    c.Fill([](int x, int y) {
        const float r = glm::distance(glm::vec2(x + 0.5f, y + 0.5f), glm::vec2(32.0f)) / 32.0f;
        const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a));
    });
    return c.Take();
}

Bitmap Spark()
{
    IconCanvas c(64, 64);
    c.Fill([](int x, int y) {
        const glm::vec2 d = glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - 32.0f) / 32.0f;
        const float a = std::clamp(1.0f - (d.x * 6.0f + d.y) , 0.0f, 1.0f) + std::clamp(1.0f - (d.y * 6.0f + d.x), 0.0f, 1.0f);
        const float glow = std::clamp(1.0f - glm::length(d) * 1.6f, 0.0f, 1.0f);
        return glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(a + glow * glow, 0.0f, 1.0f));
    });
    return c.Take();
}

Bitmap RingSprite()
{
    IconCanvas c(64, 64);
    c.Paint(Ring({32, 32}, 26, 6), {1, 1, 1, 1});
    return c.Take();
}

Bitmap Solid(int size)
{
    IconCanvas c(size, size);
    c.Fill([](int, int) { return glm::vec4(1.0f); });
    return c.Take();
}

// A repeatable value from 0 to 1 inclusive for each pixel. The arithmetic is unsigned, so overflow
// wraps by definition and the pattern does not vary between runs.
float Hash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Makes a grey picture. A key without a branch, "White" among them, leaves v at 1 and gives plain
// white. Checker, Dots and Grid repeat after 32, 16 and 32 pixels, which divide 64, so copies of
// them join without a seam.
Bitmap Surface(const std::string& key)
{
    constexpr int kSize = 64;
    IconCanvas c(kSize, kSize);
    c.Fill([&key](int x, int y) {
        float v = 1.0f;
        if (key == "Checker")
            v = ((x / 16) + (y / 16)) % 2 ? 0.78f : 1.0f;
        else if (key == "Stripes")
            v = ((x + y) / 11) % 2 ? 0.8f : 1.0f;
        else if (key == "Dots")
            v = glm::distance(glm::vec2(x % 16 + 0.5f, y % 16 + 0.5f), glm::vec2(8.0f)) < 4.0f ? 0.75f : 1.0f;
        else if (key == "Grid")
            v = (x % 32 < 2 || y % 32 < 2) ? 0.7f : 1.0f;
        else if (key == "Noise")
            v = 0.85f + 0.15f * Hash(x, y);
        return glm::vec4(v, v, v, 1.0f);
    });
    return c.Take();
}

// Textures::Find treats these as built in before it looks at any file; a new name needs its branch
// in Surface as well.
const std::array<const char*, 6> kSurfaces = {"White", "Checker", "Stripes", "Dots", "Grid", "Noise"};

// Empty when no engine is current, which turns content pictures off and leaves the code-made ones.
std::filesystem::path ContentFolderOfRun()
{
    return Engine::HasCurrent() ? Engine::Current().Statics<Environment>().ContentDir : std::filesystem::path();
}

// A generated PNG of the content folder (skin icons, fill textures), flipped so row 0 is the bottom.
bool LoadContentPicture(const std::filesystem::path& file, Bitmap& into)
{
    int width = 0, height = 0, channels = 0;
    // The flip is a global stb_image setting, so it is set before each load.
    stbi_set_flip_vertically_on_load(1);
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Warning("cannot read picture '" + file.string() + "'");
        return false;
    }
    into = {width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return true;
}

// Content keys are paths without ".png" under the content folder; no key may leave it.
std::filesystem::path ContentPictureFile(const std::filesystem::path& content, const std::string& key)
{
    // An absolute right side would make operator/ drop the content folder, hence the test for a
    // leading slash. An empty result means no file; even "a..b" gets it.
    if (content.empty() || key.empty() || key.find("..") != std::string::npos || key.front() == '/' ||
        key.find('\\') != std::string::npos)
        return {};
    return content / (key + ".png");
}

// Every picture under the content's icons/ folder, by key ("icons/skins/SyringeGold"), in name order.
std::vector<std::pair<std::string, Bitmap>> ContentIcons(const std::filesystem::path& content)
{
    std::vector<std::pair<std::string, Bitmap>> icons;
    std::error_code error;
    const std::filesystem::path folder = content / "icons";
    if (content.empty() || !std::filesystem::is_directory(folder, error))
        return icons;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same files the same atlas layout on each
    // run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        Bitmap picture;
        if (LoadContentPicture(file, picture))
            icons.emplace_back("icons/" + file.lexically_relative(folder).replace_extension().generic_string(), std::move(picture));
    }
    return icons;
}

// One row of a sprite with its edge texels repeated `pad` times on either side.
void CopyPaddedRow(const Bitmap& image, int row, int pad, std::uint8_t* to)
{
    // Writes image.Width + 2 * pad pixels at to: with pad 2, texels A B C become A A A B C C C.
    const std::uint8_t* from = &image.Pixels[static_cast<std::size_t>(row) * image.Width * 4];
    const std::size_t bytes = static_cast<std::size_t>(image.Width) * 4;
    for (int i = 0; i < pad; ++i)
        std::copy(from, from + 4, to + i * 4);
    std::copy(from, from + bytes, to + pad * 4);
    for (int i = 0; i < pad; ++i)
        std::copy(from + bytes - 4, from + bytes, to + pad * 4 + bytes + i * 4);
}

}

// Returns null for an unknown key or an unreadable file. Failures are not stored, so the next call
// looks at the disk again; a stored picture keeps its address because map nodes do not move and
// none is erased.
const Bitmap* Textures::Find(const std::string& key)
{
    static std::map<std::pair<std::filesystem::path, std::string>, Bitmap> made;
    const bool builtIn = std::find(kSurfaces.begin(), kSurfaces.end(), key) != kSurfaces.end();
    // Built-in surfaces share the empty folder, so runs with different content use one copy.
    const std::filesystem::path content = builtIn ? std::filesystem::path() : ContentFolderOfRun();
    const auto slot = std::make_pair(content, key);
    if (auto found = made.find(slot); found != made.end())
        return &found->second;
    if (builtIn)
        return &(made[slot] = Surface(key));
    const std::filesystem::path file = ContentPictureFile(content, key);
    std::error_code error;
    Bitmap picture;
    if (file.empty() || !std::filesystem::is_regular_file(file, error) || !LoadContentPicture(file, picture))
        return nullptr;
    return &(made[slot] = std::move(picture));
}

std::vector<std::string> Textures::Keys() { return {kSurfaces.begin(), kSurfaces.end()}; }

const SpriteAtlas& SpriteAtlas::Get()
{
    // One atlas per content folder: its icons are packed in beside the code-made sprites.
    static std::map<std::filesystem::path, std::unique_ptr<SpriteAtlas>> atlases;
    const std::filesystem::path content = ContentFolderOfRun();
    std::unique_ptr<SpriteAtlas>& atlas = atlases[content];
    if (!atlas)
        atlas.reset(new SpriteAtlas(content));
    return *atlas;
}

SpriteAtlas::SpriteAtlas(const std::filesystem::path& content)
{
    std::vector<std::pair<std::string, Bitmap>> sprites = {
        {"Icons/Coin", Coin()},       {"Icons/Skull", Skull()},   {"Icons/Syringe", Syringe()}, {"Icons/Lock", Lock()},
        {"Icons/Advert", Advert()},   {"Icons/Star", Star()},     {"Icons/Check", Check()},     {"Icons/Heart", Heart()},
        {"Icons/Gear", Gear()},
        {"Particle/Soft", Soft()},    {"Particle/Spark", Spark()}, {"Particle/Ring", RingSprite()}, {"White", Solid(8)},
        {"Icons/Dynamite", DynamiteIcon()}, {"Icons/Rocket", RocketIcon()}, {"Icons/Swallow", SwallowIcon()}, {"Icons/Ufo", UfoIcon()},
        {"Icons/Headshot", Headshot()}, {"Icons/Flag", Flag()},   {"Icons/Boss", Boss()},      {"Icons/Pause", PauseIcon()},
        {"Overlay/Vignette", Vignette()},
    };
    // These keys begin with a lower-case "icons/", so they do not clash with the "Icons/" ones
    // above.
    for (auto& icon : ContentIcons(content))
        sprites.push_back(std::move(icon));
    // Shelf packing in rows; a 2-pixel border of each sprite's edge keeps filtering clean.
    constexpr int kWidth = 1024, kPad = 2;
    int x = 0, y = 0, shelf = 0;
    std::vector<glm::ivec2> places;
    for (const auto& [key, image] : sprites) {
        // A 128-pixel icon takes 132 with its border, so seven fit in a row (924) and the eighth,
        // Heart, starts the next shelf at y 132.
        if (x + image.Width + kPad * 2 > kWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        places.push_back({x + kPad, y + kPad});
        x += image.Width + kPad * 2;
        shelf = std::max(shelf, image.Height + kPad * 2);
    }
    // y is the bottom of the last shelf, so that shelf's height still has to be added.
    const int height = y + shelf;
    picture_ = {kWidth, height, std::vector<std::uint8_t>(static_cast<std::size_t>(kWidth) * height * 4, 0)};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Bitmap& image = sprites[i].second;
        const glm::ivec2 at = places[i];
        // Rows -2 and -1 repeat row 0, and the two past the end repeat the last one, so the
        // corners of the border are filled as well.
        for (int row = -kPad; row < image.Height + kPad; ++row)
            CopyPaddedRow(image, std::clamp(row, 0, image.Height - 1), kPad,
                          &picture_.Pixels[(static_cast<std::size_t>(at.y + row) * kWidth + at.x - kPad) * 4]);
        // Half-texel inset so sampling never bleeds into a neighbour.
        rects_[sprites[i].first] = {(at.x + 0.5f) / kWidth, (at.y + 0.5f) / height, (at.x + image.Width - 0.5f) / kWidth,
                                    (at.y + image.Height - 0.5f) / height};
    }
}

const glm::vec4* SpriteAtlas::Find(const std::string& key) const
{
    auto found = rects_.find(key);
    return found == rects_.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteAtlas::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, rect] : rects_)
        keys.push_back(key);
    return keys;
}

}
