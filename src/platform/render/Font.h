#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/BakedFont.h"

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
    // Where a baked copy of the default font may wait (the content's fonts folder); set before its first use.
    static void UseBakedCopies(std::filesystem::path folder);
    // Writes the baked atlas and its table into the folder, for UseBakedCopies.
    bool WriteBaked(const std::filesystem::path& folder, std::string& problem) const;

    bool Loaded() const { return loaded_; }
    const std::string& Error() const { return error_; }
    // Ascent and descent for a line of this pixel height (descent is negative).
    float Ascent(float size) const { return baked_.Ascent * size / kBakedSize; }
    float Descent(float size) const { return baked_.Descent * size / kBakedSize; }
    float MeasureWidth(std::string_view utf8, float size) const;
    // Quads of one line at this pixel height, pen starting at (0, 0) on the baseline, y up.
    std::vector<Placed> LayoutLine(std::string_view utf8, float size) const;

    int AtlasWidth() const { return baked_.Width; }
    int AtlasHeight() const { return baked_.Height; }
    // One byte per texel: 128 on the outline, more inside.
    const std::vector<std::uint8_t>& Atlas() const { return baked_.Atlas; }

    static std::vector<std::uint32_t> Decode(std::string_view utf8);
    static constexpr float kBakedSize = 40.0f;
    static constexpr int kSpread = 6;

private:
    Font();
    static std::filesystem::path& BakedFolder();
    static std::vector<std::uint32_t> Codepoints();
    void Bake(const std::filesystem::path& path, const std::string& text);
    void Adopt(BakedFont baked);
    const Glyph* Find(std::uint32_t codepoint) const;

    bool loaded_ = false;
    std::string error_;
    std::string fontHash_;
    std::map<std::uint32_t, Glyph> glyphs_;
    BakedFont baked_;
};

}
