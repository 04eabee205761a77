#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The game's typeface (DejaVu Sans Bold from the Debian package fonts-dejavu-core), baked once
// into a signed-distance atlas so that any size stays sharp and can carry an outline.
class Font {
public:
    struct Glyph {
        float Advance = 0.0f;
        glm::vec2 Offset{0.0f};  // quad corner from the pen on the baseline, baked pixels, y up
        glm::vec2 Size{0.0f};
        glm::vec4 Uv{0.0f};
    };
    struct Placed {
        glm::vec2 Min;
        glm::vec2 Max;
        glm::vec4 Uv;
    };

    // Loaded on first use; when the font file is missing, Error() says which package to install.
    static const Font& Default();

    bool Loaded() const { return loaded_; }
    const std::string& Error() const { return error_; }
    // Ascent and descent for a line of this pixel height (descent is negative).
    float Ascent(float size) const { return ascent_ * size / kBakedSize; }
    float Descent(float size) const { return descent_ * size / kBakedSize; }
    float MeasureWidth(std::string_view utf8, float size) const;
    // Quads of one line at this pixel height, pen starting at (0, 0) on the baseline, y up.
    std::vector<Placed> LayoutLine(std::string_view utf8, float size) const;

    int AtlasWidth() const { return atlasWidth_; }
    int AtlasHeight() const { return atlasHeight_; }
    // One byte per texel: 128 on the outline, more inside.
    const std::vector<std::uint8_t>& Atlas() const { return atlas_; }

    static std::vector<std::uint32_t> Decode(std::string_view utf8);
    static constexpr float kBakedSize = 40.0f;
    static constexpr int kSpread = 6;

private:
    Font();
    const Glyph* Find(std::uint32_t codepoint) const;

    bool loaded_ = false;
    std::string error_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    std::map<std::uint32_t, Glyph> glyphs_;
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
    std::vector<std::uint8_t> atlas_;
};

}
