/*
 * Loads one font as a signed-distance atlas and lays out single lines of text with it. The
 * constructor finds the file, hashes it, and takes either a matching baked copy or the result of
 * Bake; both end in Adopt, which fills the glyph table. Measuring and layout decode UTF-8, look
 * each codepoint up, and scale from kBakedSize to the wanted size. When loading fails, error_ says
 * why and the glyph table stays empty, so text measures zero and lays out to nothing. The folder
 * of baked copies must be set before the first call to Default.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <filesystem>
#include <cstdlib>

#include <stb_truetype.h>

#include "platform/core/SmallFile.h"
#include "platform/render/FontFile.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "DejaVuSans-Bold.ttf";
constexpr const char* kFontStem = "DejaVuSans-Bold";

// A path from the environment is returned without checking that it exists, so a wrong one ends in
// an error that names it instead of quietly using the packaged font.
std::filesystem::path Locate()
{
    // A font of the player's (or a test's) choosing replaces the packaged one.
    if (const char* chosen = std::getenv("POPSHOT_FONT"))
        return chosen;
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                               "/usr/local/share/fonts"}) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / kFontFile;
        if (std::filesystem::is_regular_file(candidate))
            return candidate;
    }
    return {};
}

}

// Built on the first call and kept for the whole run, failure included: a font installed later is
// not picked up.
const Font& Font::Default()
{
    static const Font font;
    return font;
}

void Font::UseBakedCopies(std::filesystem::path folder) { BakedFolder() = std::move(folder); }

// A static inside a function exists from its first use, so the folder can be set before any Font
// is made.
std::filesystem::path& Font::BakedFolder()
{
    static std::filesystem::path folder;
    return folder;
}

Font::Font()
{
    const std::filesystem::path path = Locate();
    if (path.empty()) {
        error_ = std::string("the font ") + kFontFile + " is missing: install the Debian package fonts-dejavu-core";
        return;
    }
    std::string text;
    std::string problem;
    if (SmallFile::Read(path, FontFile::kMaxBytes, text, problem) != SmallFile::Status::Read) {
        error_ = "the font " + path.string() + " " + (problem.empty() ? "is missing" : problem) + ": text is not drawn";
        return;
    }
    // Taken before either path, because WriteBaked needs it as well.
    fontHash_ = BakedFont::Hash(text);
    // The copy baked from this very file (same bytes, same settings) saves the bake, most of a
    // software driver's start-up; any other file is checked and baked here.
    if (!BakedFolder().empty()) {
        BakedFont baked;
        // A copy that does not match is no error; the constructor just goes on to bake.
        if (baked.Read(BakedFolder(), kFontStem, {fontHash_, kBakedSize, kSpread}, Codepoints())) {
            Adopt(std::move(baked));
            return;
        }
    }
    Bake(path, text);
}

// Printable ASCII and the upper half of Latin-1, 95 + 96 = 191 codepoints; the control codes 127
// to 159 between them are left out. Baked copies lacking a codepoint added here are turned down by
// BakedFont::Read.
std::vector<std::uint32_t> Font::Codepoints()
{
    std::vector<std::uint32_t> codepoints;
    for (std::uint32_t c = 32; c < 127; ++c)
        codepoints.push_back(c);
    for (std::uint32_t c = 160; c < 256; ++c)
        codepoints.push_back(c);
    return codepoints;
}

void Font::Bake(const std::filesystem::path& path, const std::string& text)
{
    // stb_truetype keeps a pointer into these bytes, so they must outlive every use of info below.
    const std::vector<unsigned char> file(text.begin(), text.end());
    const std::vector<std::uint32_t> codepoints = Codepoints();
    FontFile checked;
    // stb_truetype does not check the offsets it finds in a file, so the file goes through
    // FontFile before stb sees it.
    const std::string problem = checked.Check(file, codepoints);
    stbtt_fontinfo info;
    if (!problem.empty() || !stbtt_InitFont(&info, file.data(), 0)) {
        error_ = "the font " + path.string() + " is damaged (" + (problem.empty() ? "unreadable" : problem) +
                 "): text is not drawn; reinstall fonts-dejavu-core";
        return;
    }
    // From font units to pixels, such that ascent minus descent comes to kBakedSize.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    BakedFont baked;
    baked.Ascent = ascent * scale;
    baked.Descent = descent * scale;

    struct Rendered {
        unsigned char* pixels;
        BakedFont::Placement place;
    };
    std::vector<Rendered> rendered;
    for (std::uint32_t codepoint : codepoints) {
        int width = 0, height = 0, x0 = 0, y0 = 0, advance = 0, bearing = 0;
        const int glyph = checked.GlyphOf(codepoint);
        // Adds kSpread pixels of margin on each side, puts 128 on the outline and falls to 0 at
        // kSpread pixels outside it; with a spread of 8 that would be 16 levels a pixel.
        unsigned char* pixels = stbtt_GetGlyphSDF(&info, scale, glyph, kSpread, 128, 128.0f / kSpread, &width, &height, &x0, &y0);
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        // A glyph without an outline, such as the space, has no pixels. It stays in the list with
        // no size, because its advance still moves the pen.
        if (!pixels)
            width = height = 0;
        rendered.push_back({pixels, {codepoint, advance * scale, x0, y0, width, height, 0, 0}});
    }

    // Shelf packing into a square-ish atlas.
    baked.Width = 512;
    // x and y are the next free corner and shelf is the tallest glyph of the current row.
    int x = 0, y = 0, shelf = 0;
    for (Rendered& glyph : rendered) {
        // The extra texel keeps neighbours from bleeding into each other when the texture is
        // filtered. At x 490 a glyph 20 wide still fits, as 511 is within 512; one 30 wide starts
        // a new row.
        if (x + glyph.place.Width + 1 > baked.Width) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        glyph.place.AtlasX = x;
        glyph.place.AtlasY = y;
        x += glyph.place.Width + 1;
        shelf = std::max(shelf, glyph.place.Height);
    }
    baked.Height = y + shelf + 1;
    // Zero means far outside an outline, so the gaps draw nothing.
    baked.Atlas.assign(static_cast<std::size_t>(baked.Width) * baked.Height, 0);
    // For a glyph 3 rows high at AtlasY 10, its top row goes to atlas row 12 and its last to row
    // 10.
    for (const Rendered& glyph : rendered) {
        const BakedFont::Placement& place = glyph.place;
        // stb rows run top-down; the atlas keeps row 0 at the bottom like every texture here.
        for (int row = 0; row < place.Height; ++row)
            std::copy(glyph.pixels + row * place.Width, glyph.pixels + (row + 1) * place.Width,
                      baked.Atlas.begin() + static_cast<std::size_t>(place.AtlasY + place.Height - 1 - row) * baked.Width + place.AtlasX);
        // The pixels belong to stb's allocator and are no longer needed once copied.
        if (glyph.pixels)
            stbtt_FreeSDF(glyph.pixels, nullptr);
        baked.Glyphs.push_back(place);
    }
    Adopt(std::move(baked));
}

void Font::Adopt(BakedFont baked)
{
    const float width = static_cast<float>(baked.Width);
    const float height = static_cast<float>(baked.Height);
    for (const BakedFont::Placement& place : baked.Glyphs) {
        Glyph entry;
        entry.Advance = place.Advance;
        // Glyphs with no size keep the default rectangle, and LayoutLine only advances past them.
        if (place.Width > 0 && place.Height > 0) {
            // Turns y-down from the top-left into y-up from the bottom-left: with Y0 -30 and
            // height 32 the bottom lies at -2, two pixels under the baseline.
            entry.Offset = {static_cast<float>(place.X0), static_cast<float>(-(place.Y0 + place.Height))};
            entry.Size = {static_cast<float>(place.Width), static_cast<float>(place.Height)};
            entry.Uv = {static_cast<float>(place.AtlasX) / width, static_cast<float>(place.AtlasY) / height,
                        static_cast<float>(place.AtlasX + place.Width) / width, static_cast<float>(place.AtlasY + place.Height) / height};
        }
        glyphs_[place.Codepoint] = entry;
    }
    // Moved last, since the loop above still reads from it.
    baked_ = std::move(baked);
    loaded_ = true;
}

// Stores the same hash, size and spread that the constructor asks for, so a later start with the
// same font file accepts the copy.
bool Font::WriteBaked(const std::filesystem::path& folder, std::string& problem) const
{
    if (!loaded_) {
        problem = error_;
        return false;
    }
    return baked_.Write(folder, kFontStem, {fontHash_, kBakedSize, kSpread}, problem);
}

std::vector<std::uint32_t> Font::Decode(std::string_view utf8)
{
    std::vector<std::uint32_t> codepoints;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The top bits of the first byte give the length; 0 marks a byte that cannot start a
        // sequence.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        // A stray byte or a sequence cut off by the end of the text becomes U+FFFD, and decoding
        // resumes at the very next byte.
        if (length == 0 || i + length > utf8.size()) {
            codepoints.push_back(0xfffd);
            ++i;
            continue;
        }
        // Strips the length bits, leaving 5, 4 or 3 bits for two, three or four bytes. The bytes
        // C3 A9 give 3, then 3 * 64 + 41 = 233, which is é.
        std::uint32_t codepoint = length == 1 ? lead : lead & (0xff >> (length + 1));
        for (int k = 1; k < length; ++k)
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        codepoints.push_back(codepoint);
        i += length;
    }
    return codepoints;
}

// Unknown codepoints, U+FFFD among them, show as a question mark. Null comes back only when no
// font was loaded, as both ways of loading include '?'.
const Font::Glyph* Font::Find(std::uint32_t codepoint) const
{
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end())
        return &found->second;
    found = glyphs_.find('?');
    return found == glyphs_.end() ? nullptr : &found->second;
}

// A plain sum of advances without kerning, matching how LayoutLine moves its pen. At half of
// kBakedSize, advances adding up to 100 give 50.
float Font::MeasureWidth(std::string_view utf8, float size) const
{
    float width = 0.0f;
    for (std::uint32_t codepoint : Decode(utf8))
        if (const Glyph* glyph = Find(codepoint))
            width += glyph->Advance;
    return width * size / kBakedSize;
}

// Rectangles are relative to a pen starting at 0 on the baseline, y up. Line breaks are not
// handled: a newline is not in the table and would show as a question mark, so split the text
// first.
std::vector<Font::Placed> Font::LayoutLine(std::string_view utf8, float size) const
{
    std::vector<Placed> placed;
    const float scale = size / kBakedSize;
    float pen = 0.0f;
    for (std::uint32_t codepoint : Decode(utf8)) {
        const Glyph* glyph = Find(codepoint);
        if (!glyph)
            continue;
        if (glyph->Size.x > 0.0f) {
            // The pen stays in baked pixels and is scaled together with the offset, so no rounding
            // builds up along the line.
            const glm::vec2 min = (glm::vec2(pen, 0.0f) + glyph->Offset) * scale;
            placed.push_back({min, min + glyph->Size * scale, glyph->Uv});
        }
        pen += glyph->Advance;
    }
    return placed;
}

}
