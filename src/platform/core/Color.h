/*
 * Holds a colour as four floats, opaque white by default, and converts to and from glm's vec4
 * without clamping.
 */
#pragma once
#include <glm/vec4.hpp>

namespace engine {

// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    static Color Lerp(const Color& from, const Color& to, float t);
    bool operator==(const Color&) const = default;
};

}
