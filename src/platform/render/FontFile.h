#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A TrueType file checked before stb_truetype reads it: stb trusts every offset and count in the
// file, so a damaged or hostile font would make it read past the data. The check walks the tables
// and the outlines of the glyphs the game bakes the way stb will, and maps code points itself.
class FontFile {
public:
    // Empty when the font is safe to read for these code points; otherwise what is wrong with it.
    std::string Check(const std::vector<unsigned char>& data, const std::vector<std::uint32_t>& codepoints);
    // The glyph of a checked code point (0, the missing-glyph box, when the font has none).
    int GlyphOf(std::uint32_t codepoint) const;

    static constexpr std::size_t kMaxBytes = 32 << 20;

private:
    struct Table {
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
    };
    bool FindTable(const char* tag, std::uint32_t minimum, Table& table);
    bool CheckGlyph(int glyph, int depth);
    bool GlyphRange(int glyph, std::uint32_t& start, std::uint32_t& end) const;
    int LookUp(std::uint32_t codepoint) const;
    bool Fits(std::uint32_t offset, std::uint64_t length) const { return offset <= size_ && length <= size_ - offset; }
    std::uint16_t U16(std::uint32_t at) const;
    std::uint32_t U32(std::uint32_t at) const;

    const unsigned char* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::string problem_;
    Table cmap_, glyf_, loca_, head_, hhea_, hmtx_, maxp_;
    std::uint32_t map_ = 0;
    std::uint32_t mapEnd_ = 0;
    int numGlyphs_ = 0;
    int locFormat_ = 0;
    float scale_ = 0.0f;
    std::vector<std::pair<std::uint32_t, int>> glyphs_;
};

}
