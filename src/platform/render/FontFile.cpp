/*
 * Vets a TrueType font held in memory. Check first tests that the header, the table directory and
 * the needed tables lie within the data, then picks a character map, and for each requested code
 * point looks up a glyph and walks its outline, following composite parts recursively. The order
 * matters: the raw readers test no bounds, so each step relies on lengths tested earlier. The
 * first failure is returned as text; code points that pass are kept with their glyphs for GlyphOf.
 */
#include "platform/render/FontFile.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A chain of composite glyphs deeper than this is refused, which also ends one that refers back to
// itself.
constexpr int kMaxCompositeDepth = 8;
// The baked glyph box stb allocates, in pixels at the atlas's size; a bigger one is a damaged font.
constexpr float kMaxGlyphPixels = 400.0f;
// Equals Font::kBakedSize, so that the box limit is measured at the size the atlas is baked at;
// the two must change together.
constexpr float kBakedPixels = 40.0f;

}

// Big-endian, as TrueType stores numbers: bytes 01 2C read as 300. Neither reader tests bounds, so
// the range must be known to fit first.
std::uint16_t FontFile::U16(std::uint32_t at) const { return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]); }

std::uint32_t FontFile::U32(std::uint32_t at) const
{
    return static_cast<std::uint32_t>(data_[at]) << 24 | static_cast<std::uint32_t>(data_[at + 1]) << 16 |
           static_cast<std::uint32_t>(data_[at + 2]) << 8 | data_[at + 3];
}

// stb takes the first table with the tag, as here.
bool FontFile::FindTable(const char* tag, std::uint32_t minimum, Table& table)
{
    const std::uint32_t count = U16(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Records of 16 bytes follow the 12-byte header; Check has already tested that the whole
        // directory fits.
        const std::uint32_t record = 12 + 16 * i;
        if (std::memcmp(data_ + record, tag, 4) != 0)
            continue;
        table = {U32(record + 8), U32(record + 12)};
        if (!Fits(table.Offset, table.Length) || table.Length < minimum) {
            problem_ = std::string("its table '") + tag + "' lies outside the file or is too short";
            return false;
        }
        return true;
    }
    problem_ = std::string("it has no table '") + tag + "'";
    return false;
}

// The glyph number must be checked beforehand. An outline runs from its own loca entry to the next
// one; the short format stores half the byte offset, so an entry of 50 means byte 100.
bool FontFile::GlyphRange(int glyph, std::uint32_t& start, std::uint32_t& end) const
{
    const std::uint32_t index = static_cast<std::uint32_t>(glyph);
    start = locFormat_ == 0 ? U16(loca_.Offset + index * 2) * 2u : U32(loca_.Offset + index * 4);
    end = locFormat_ == 0 ? U16(loca_.Offset + index * 2 + 2) * 2u : U32(loca_.Offset + index * 4 + 4);
    return start <= end && end <= glyf_.Length;
}

// Walks one outline exactly as stb's shape reader will.
bool FontFile::CheckGlyph(int glyph, int depth)
{
    std::uint32_t start = 0, end = 0;
    if (glyph < 0 || glyph >= numGlyphs_ || depth > kMaxCompositeDepth || !GlyphRange(glyph, start, end))
        return false;
    if (start == end)
        return true;
    const std::uint32_t g = glyf_.Offset + start;
    const std::uint32_t limit = glyf_.Offset + end;
    if (end - start < 10)
        return false;
    const auto box = [&](std::uint32_t at) { return static_cast<float>(static_cast<std::int16_t>(U16(at))); };
    // The header's box is in font units and scale_ turns it into baked pixels: a line height of
    // 2000 units makes scale_ 0.02, so a box may be at most 20000 units wide.
    if ((box(g + 6) - box(g + 2)) * scale_ > kMaxGlyphPixels || (box(g + 8) - box(g + 4)) * scale_ > kMaxGlyphPixels ||
        box(g + 6) < box(g + 2) || box(g + 8) < box(g + 4))
        return false;
    const int contours = static_cast<std::int16_t>(U16(g));
    std::uint32_t at = g + 10;
    if (contours < 0) {
        for (bool more = true; more;) {
            if (at + 4 > limit)
                return false;
            const std::uint16_t flags = U16(at);
            const int component = U16(at + 2);
            if (!(flags & 2))
                return false;
            // The flags give the record's length: 0x23 means word offsets, no scale and more parts
            // to come, so 4 + 4 + 0 = 8 bytes.
            at += 4 + ((flags & 1) ? 4 : 2) + ((flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0);
            if (at > limit || !CheckGlyph(component, depth + 1))
                return false;
            more = flags & 32;
        }
        return true;
    }
    if (at + 2u * static_cast<std::uint32_t>(contours) + 2 > limit)
        return false;
    // End points must rise strictly, so the last one plus one is the point count: ends 3 and 7
    // make 8 points.
    for (int i = 1; i < contours; ++i)
        if (U16(at + 2 * i) <= U16(at + 2 * (i - 1)))
            return false;
    const std::uint32_t points = contours == 0 ? 0 : 1u + U16(at + 2 * (contours - 1));
    at += 2u * static_cast<std::uint32_t>(contours);
    // Skips the instructions. This may pass the limit, which the flag loop or the final sum then
    // catches.
    at += 2 + U16(at);
    std::uint64_t xBytes = 0, yBytes = 0;
    unsigned flags = 0, repeat = 0;
    for (std::uint32_t i = 0; i < points; ++i) {
        if (repeat == 0) {
            if (at >= limit)
                return false;
            flags = data_[at++];
            // Bit 8 announces a count of further points sharing this flag, so a count of 3 covers
            // four points in all.
            if (flags & 8) {
                if (at >= limit)
                    return false;
                repeat = data_[at++];
            }
        } else {
            --repeat;
        }
        // A coordinate takes one byte when short, none when unchanged and otherwise two; only the
        // totals are needed.
        xBytes += (flags & 2) ? 1 : (flags & 16) ? 0 : 2;
        yBytes += (flags & 4) ? 1 : (flags & 32) ? 0 : 2;
    }
    return at + xBytes + yBytes <= limit;
}

// cmap formats 4 and 12, bounds-checked; others map nothing.
int FontFile::LookUp(std::uint32_t codepoint) const
{
    const std::uint16_t format = U16(map_);
    if (format == 4) {
        const std::uint32_t segments = U16(map_ + 6) / 2u;
        const std::uint32_t ends = map_ + 14;
        for (std::uint32_t i = 0; i < segments; ++i) {
            const std::uint32_t last = U16(ends + 2 * i);
            // The map holds four parallel arrays: ends, then after two bytes of padding starts,
            // deltas and range offsets.
            const std::uint32_t first = U16(ends + 2 * segments + 2 + 2 * i);
            if (codepoint > last || codepoint < first)
                continue;
            const std::uint16_t delta = U16(ends + 4 * segments + 2 + 2 * i);
            const std::uint32_t rangeAt = ends + 6 * segments + 2 + 2 * i;
            const std::uint16_t rangeOffset = U16(rangeAt);
            // The sum wraps at 65536, which is how a delta acts as negative: 65 + 65507 gives
            // glyph 36.
            if (rangeOffset == 0)
                return static_cast<std::uint16_t>(codepoint + delta);
            // The offset counts from its own entry's position. A slot beyond the map gives -1,
            // which Check rejects.
            const std::uint64_t glyphAt = static_cast<std::uint64_t>(rangeAt) + rangeOffset + 2 * (codepoint - first);
            if (glyphAt + 2 > mapEnd_)
                return -1;
            const std::uint16_t glyph = U16(static_cast<std::uint32_t>(glyphAt));
            return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
        }
        return 0;
    }
    const std::uint32_t groups = U32(map_ + 12);
    for (std::uint32_t i = 0; i < groups; ++i) {
        const std::uint32_t group = map_ + 16 + 12 * i;
        // Glyphs run on from the group's first: if 65..90 starts at glyph 36, then 67 maps to 38.
        // The cap keeps the int from turning negative.
        if (codepoint >= U32(group) && codepoint <= U32(group + 4))
            return static_cast<int>(std::min<std::uint64_t>(U32(group + 8) + (codepoint - U32(group)), 0x7fffffff));
    }
    return 0;
}

std::string FontFile::Check(const std::vector<unsigned char>& data, const std::vector<std::uint32_t>& codepoints)
{
    data_ = data.data();
    size_ = static_cast<std::uint32_t>(std::min<std::size_t>(data.size(), kMaxBytes));
    problem_.clear();
    glyphs_.clear();
    if (data.size() > kMaxBytes || size_ < 12 || (U32(0) != 0x00010000 && U32(0) != 0x74727565))
        return "it is not a TrueType font";
    if (!Fits(12, 16ull * U16(4)))
        return "its table directory runs past the end of the file";
    // The minimums reach the fixed fields read below, for instance 54 bytes for head, whose index
    // format is at byte 50.
    if (!FindTable("cmap", 4, cmap_) || !FindTable("glyf", 0, glyf_) || !FindTable("loca", 0, loca_) ||
        !FindTable("head", 54, head_) || !FindTable("hhea", 36, hhea_) || !FindTable("hmtx", 0, hmtx_) ||
        !FindTable("maxp", 6, maxp_))
        return problem_;
    numGlyphs_ = U16(maxp_.Offset + 4);
    locFormat_ = U16(head_.Offset + 50);
    const std::uint32_t longMetrics = U16(hhea_.Offset + 34);
    const int height = static_cast<std::int16_t>(U16(hhea_.Offset + 4)) - static_cast<std::int16_t>(U16(hhea_.Offset + 6));
    // loca has one entry more than there are glyphs, since GlyphRange also reads the following
    // entry: 100 glyphs in the short format need 202 bytes.
    if (numGlyphs_ == 0 || locFormat_ > 1 || loca_.Length < (numGlyphs_ + 1u) * (locFormat_ == 0 ? 2u : 4u))
        return "its glyph index (loca) does not match its glyph count";
    if (longMetrics == 0 || longMetrics > static_cast<std::uint32_t>(numGlyphs_) ||
        hmtx_.Length < 4 * longMetrics + 2 * (numGlyphs_ - longMetrics))
        return "its horizontal metrics (hmtx) do not cover every glyph";
    if (height < 16)
        return "its line height is not usable";
    scale_ = kBakedPixels / static_cast<float>(height);
    const std::uint32_t maps = U16(cmap_.Offset + 2);
    if (cmap_.Length < 4 + 8ull * maps)
        return "its character map (cmap) is cut short";
    // The same choice as stb: Microsoft Unicode (BMP or full), else any Unicode map.
    for (std::uint32_t i = 0; i < maps && map_ == 0; ++i) {
        const std::uint32_t record = cmap_.Offset + 4 + 8 * i;
        const std::uint16_t platform = U16(record);
        const std::uint16_t encoding = U16(record + 2);
        if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0)
            map_ = cmap_.Offset + U32(record + 4);
    }
    if (map_ == 0 || map_ >= cmap_.Offset + cmap_.Length || !Fits(map_, 16))
        return "it has no Unicode character map";
    const std::uint16_t format = U16(map_);
    const std::uint64_t length = format == 4 ? U16(map_ + 2) : format == 12 ? U32(map_ + 4) : 0;
    if (length < 16 || !Fits(map_, length) || map_ + length > cmap_.Offset + cmap_.Length)
        return "its character map is not of a kind the game reads, or runs past its table";
    mapEnd_ = static_cast<std::uint32_t>(map_ + length);
    // 14 bytes of header, 2 of padding and four 2-byte entries per segment; LookUp reads these
    // arrays without further tests.
    if (format == 4 && 16 + 8ull * (U16(map_ + 6) / 2u) > length)
        return "its character map's segments run past the map";
    if (format == 12 && 16 + 12ull * U32(map_ + 12) > length)
        return "its character map's groups run past the map";
    // Characters the font lacks map to glyph 0, whose outline is checked like the others.
    for (std::uint32_t codepoint : codepoints) {
        const int glyph = LookUp(codepoint);
        if (glyph < 0 || glyph >= numGlyphs_ || !CheckGlyph(glyph, 0))
            return "the outline of character " + std::to_string(codepoint) + " is damaged";
        glyphs_.push_back({codepoint, glyph});
    }
    return {};
}

int FontFile::GlyphOf(std::uint32_t codepoint) const
{
    for (const auto& [each, glyph] : glyphs_)
        if (each == codepoint)
            return glyph;
    return 0;
}

}
