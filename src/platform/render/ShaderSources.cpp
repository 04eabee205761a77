/*
 * Holds the GLSL text for drawing instanced meshes, their shadow depth, the sky and textured or
 * shaped quads. Vertex and fragment sources pair up through identical out and in names;
 * kSpriteVertex feeds three fragment programs, and SpriteBatch picks one per quad. The shadow pair
 * writes depth that kLitFragment compares against, so both passes need the same light matrix and
 * swell. Attribute locations are fixed here and the buffer setup must match them, as
 * SpriteBatch::Init does for quads. Each string begins with #version because GLSL ES accepts that
 * directive only on the first line.
 */
#include "platform/render/ShaderSources.h"

namespace engine::shaders {

// Instanced meshes: per-instance model matrix, colour, the tint colour, and
// (swell weight / 100, _Change, rim strength, unlit flag). Blend shape 0 is applied here so that
// every swelling part of one shape shares a draw call.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_swell;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_changeColor;
layout(location = 10) in vec4 i_params;
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_changeColor;
out vec4 v_params;
out vec4 v_shadow;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position + a_swell * i_params.x, 1.0);
    // For rotation × scale, the inverse transpose is the matrix divided by the squared scales.
    mat3 linear = mat3(model);
    vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    v_world = world.xyz;
    v_normal = normalize(linear * (a_normal / scale2));
    v_uv = a_uv;
    v_color = i_color;
    v_changeColor = i_changeColor;
    v_params = i_params;
    v_shadow = u_lightViewProjection * world;
    gl_Position = u_viewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_changeColor;
in vec4 v_params;
in vec4 v_shadow;
uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform float u_shadowStrength;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform float u_shadowTexel;
// Fog colour, and the distances where it starts and where it is whole (x >= y: no fog).
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
out vec4 o_color;

// Nine bilinear comparisons a texel apart weigh the 4x4 texels around the point by (1-f, 1, 1, f)
// along each axis; four comparisons, each placed inside a pair of texels so that the filter splits
// that pair's weights, give the same sum for less than half the texture reads.
float Shadow() {
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    vec2 t = p.xy / u_shadowTexel - 0.5;
    vec2 base = floor(t);
    vec2 f = t - base;
    vec2 nearWeight = 2.0 - f;
    vec2 farWeight = 1.0 + f;
    vec2 nearAt = (base - 0.5 + 1.0 / nearWeight) * u_shadowTexel;
    vec2 farAt = (base + 1.5 + f / farWeight) * u_shadowTexel;
    float depth = p.z - 0.0015;
    float lit = nearWeight.x * nearWeight.y * texture(u_shadowMap, vec3(nearAt, depth))
              + farWeight.x * nearWeight.y * texture(u_shadowMap, vec3(farAt.x, nearAt.y, depth))
              + nearWeight.x * farWeight.y * texture(u_shadowMap, vec3(nearAt.x, farAt.y, depth))
              + farWeight.x * farWeight.y * texture(u_shadowMap, vec3(farAt, depth));
    return lit / 9.0;
}

vec3 Fogged(vec3 color) {
    if (u_fogRange.x >= u_fogRange.y)
        return color;
    float amount = smoothstep(u_fogRange.x, u_fogRange.y, distance(u_cameraPosition, v_world));
    return mix(color, u_fogColor, amount);
}

void main() {
    vec4 base = v_color * texture(u_texture, v_uv);
    base.rgb = mix(base.rgb, v_changeColor.rgb, clamp(v_params.y, 0.0, 1.0) * v_changeColor.a);
    if (v_params.w > 0.5) {
        o_color = vec4(Fogged(base.rgb), base.a);
        return;
    }
    vec3 n = normalize(v_normal);
    vec3 toLight = -u_lightDirection;
    vec3 toEye = normalize(u_cameraPosition - v_world);
    // Wrapped diffuse keeps low-poly shapes readable on their dark side.
    float diffuse = clamp((dot(n, toLight) + 0.3) / 1.3, 0.0, 1.0);
    float shadow = mix(1.0, Shadow(), u_shadowStrength);
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0) * v_params.z;
    vec3 lit = base.rgb * (ambient * 0.75 + u_lightColor * diffuse * shadow * 0.85) + u_ambientSky * rim;
    o_color = vec4(Fogged(lit), base.a);
}
)";

// Applies the same model matrix and swell as kLitVertex, at the same attribute locations, so one
// instance buffer can serve both passes. If the position formula changes in one, change it in the
// other, or a swollen mesh casts the shadow of another shape. Normals, uv and colours are not
// needed for depth.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec3 a_swell;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 10) in vec4 i_params;
uniform mat4 u_lightViewProjection;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    gl_Position = u_lightViewProjection * model * vec4(a_position + a_swell * i_params.x, 1.0);
}
)";

// Empty because the rasteriser writes depth without help and there is no colour output, but a GLSL
// ES 3.00 program still needs a fragment shader to link.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes corners already in clip space, so no camera matrix applies. With z and w both 1 the sky
// lands on the far plane, behind the rest of the scene; against a depth buffer cleared to 1 it
// passes GL_LEQUAL but not GL_LESS.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = vec4(a_position, 1.0, 1.0);
}
)";

// Ignores the interpolated alpha and writes 1, so a ramp colour with lower alpha cannot leave the
// background see-through.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color.rgb, 1.0); }
)";

// Everything drawn from quads: particles, world text and the interface. a_mode picks how a
// fragment is coloured: 0 texture, 1 signed-distance text, 2 rounded rectangle, 3 soft disc.
// a_local is the position inside the quad (0..1); a_fill is the radial fill (or the outline
// colour of text).
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_fill;
layout(location = 5) in vec4 a_extra;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_fill;
out vec4 v_extra;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_fill = a_fill;
    v_extra = a_extra;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// The plain sprite (a tinted texture, no radial fill) gets a program of its own: a software
// rasteriser runs every branch of the full one for every pixel, and most of the interface is plain.
const char* const kPlainSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_sprites;
out vec4 o_color;

void main() {
    vec4 color = v_color * texture(u_sprites, v_uv);
    if (color.a <= 0.002)
        discard;
    o_color = color;
}
)";

// A plain colour (the atlas's white texel) needs no texture read at all.
const char* const kSolidSpriteFragment = R"(#version 300 es
precision highp float;
in vec4 v_color;
out vec4 o_color;

void main() {
    if (v_color.a <= 0.002)
        discard;
    o_color = v_color;
}
)";

// Tests the radial fill first, then colours by mode. For text v_fill holds the outline colour, so
// its x must stay 0 or Filled would take the colour for a fill; SpriteBatch::Quad leaves it so. As
// a_local grows upwards, atan(d.x, d.y) is 0 at the top and grows clockwise: amount 0.25 from
// origin 0 shows the top right quarter. A 40 by 20 rectangle asking for radius 15 gets 10, half
// its short side, and coverage is one half on its border. Soft discs keep 0.25 of their alpha
// halfway out. Nearly clear fragments are discarded and write no depth.
const char* const kSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_fill;
in vec4 v_extra;
uniform sampler2D u_sprites;
uniform sampler2D u_font;
out vec4 o_color;

const float PI = 3.14159265;

// Radial fill: v_fill = (on, amount, clockwise, origin angle clockwise from the top).
bool Filled() {
    if (v_fill.x < 0.5)
        return true;
    vec2 d = v_local - 0.5;
    float angle = atan(d.x, d.y) - v_fill.w;
    if (v_fill.z < 0.5)
        angle = -angle;
    angle = mod(angle, 2.0 * PI);
    return angle <= v_fill.y * 2.0 * PI;
}

void main() {
    if (!Filled())
        discard;
    int mode = int(v_extra.x + 0.5);
    vec4 color = v_color;
    if (mode == 0) {
        color *= texture(u_sprites, v_uv);
    } else if (mode == 1) {
        // Text: v_extra.z outline width, outline colour packed in v_fill.
        float distance = texture(u_font, v_uv).r;
        float soft = max(fwidth(distance) * 0.75, 0.004);
        float fill = smoothstep(0.5 - soft, 0.5 + soft, distance);
        float outline = v_extra.z > 0.0 ? smoothstep(0.5 - v_extra.z - soft, 0.5 - v_extra.z + soft, distance) : 0.0;
        vec4 outlineColor = vec4(v_fill.yzw, 1.0) * vec4(1.0, 1.0, 1.0, color.a);
        color = mix(outlineColor * outline, color, fill);
        color.a = max(fill * v_color.a, outline * v_color.a);
    } else if (mode == 2) {
        // Rounded rectangle: v_extra.yz size in pixels, v_extra.w corner radius in pixels.
        vec2 size = v_extra.yz;
        float radius = min(v_extra.w, min(size.x, size.y) * 0.5);
        vec2 p = abs(v_local - 0.5) * size - (size * 0.5 - radius);
        float edge = length(max(p, 0.0)) + min(max(p.x, p.y), 0.0) - radius;
        color *= texture(u_sprites, v_uv);
        color.a *= clamp(0.5 - edge, 0.0, 1.0);
    } else {
        float r = length(v_local - 0.5) * 2.0;
        color.a *= clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0);
    }
    if (color.a <= 0.002)
        discard;
    o_color = color;
}
)";

}
