#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A font's signed-distance atlas as baked, and its copy in the content folder (a JSON file of metrics
// and glyph places beside the atlas bytes), which spares a start-up the bake when the installed font
// is the one it was baked from.
class BakedFont {
public:
    struct Placement {
        std::uint32_t Codepoint = 0;
        float Advance = 0.0f;
        // From the pen on the baseline to the glyph's top-left, baked pixels, y down (as the baker gives them).
        int X0 = 0;
        int Y0 = 0;
        int Width = 0;
        int Height = 0;
        // The glyph's bottom-left texel in the atlas, whose row 0 is at the bottom.
        int AtlasX = 0;
        int AtlasY = 0;
    };
    // What a copy must have been baked from and with to stand in for a bake.
    struct Source {
        std::string FontHash;
        float Size = 0.0f;
        int Spread = 0;
    };

    float Ascent = 0.0f;
    float Descent = 0.0f;
    int Width = 0;
    int Height = 0;
    std::vector<Placement> Glyphs;
    // Width x Height bytes, row 0 at the bottom: 128 on the outline, more inside.
    std::vector<std::uint8_t> Atlas;

    // A fingerprint of a font file's bytes (64-bit FNV-1a, as hex).
    static std::string Hash(const std::string& bytes);
    // True only for a sound copy baked from this source that holds every one of these codepoints;
    // anything else (no copy, another font, a damaged file) leaves this untouched.
    bool Read(const std::filesystem::path& folder, const std::string& stem, const Source& source,
              const std::vector<std::uint32_t>& codepoints);
    bool Write(const std::filesystem::path& folder, const std::string& stem, const Source& source, std::string& problem) const;
};

}
