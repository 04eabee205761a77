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

const Font& Font::Default()
{
    static const Font font;
    return font;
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
    const std::vector<unsigned char> file(text.begin(), text.end());
    std::vector<std::uint32_t> codepoints;
    for (std::uint32_t c = 32; c < 127; ++c)
        codepoints.push_back(c);
    for (std::uint32_t c = 160; c < 256; ++c)
        codepoints.push_back(c);
    FontFile checked;
    problem = checked.Check(file, codepoints);
    stbtt_fontinfo info;
    if (!problem.empty() || !stbtt_InitFont(&info, file.data(), 0)) {
        error_ = "the font " + path.string() + " is damaged (" + (problem.empty() ? "unreadable" : problem) +
                 "): text is not drawn; reinstall fonts-dejavu-core";
        return;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = ascent * scale;
    descent_ = descent * scale;

    struct Baked {
        std::uint32_t codepoint;
        unsigned char* pixels;
        int width, height, x0, y0;
        float advance;
    };
    std::vector<Baked> baked;
    const auto bake = [&](std::uint32_t codepoint) {
        int width = 0, height = 0, x0 = 0, y0 = 0, advance = 0, bearing = 0;
        const int glyph = checked.GlyphOf(codepoint);
        unsigned char* pixels = stbtt_GetGlyphSDF(&info, scale, glyph, kSpread, 128, 128.0f / kSpread, &width, &height, &x0, &y0);
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        baked.push_back({codepoint, pixels, width, height, x0, y0, advance * scale});
    };
    for (std::uint32_t c : codepoints)
        bake(c);

    // Shelf packing into a square-ish atlas.
    atlasWidth_ = 512;
    int x = 0, y = 0, shelf = 0;
    std::vector<glm::ivec2> places;
    for (const Baked& glyph : baked) {
        if (x + glyph.width + 1 > atlasWidth_) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        places.push_back({x, y});
        x += glyph.width + 1;
        shelf = std::max(shelf, glyph.height);
    }
    atlasHeight_ = y + shelf + 1;
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * atlasHeight_, 0);
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const Baked& glyph = baked[i];
        Glyph entry;
        entry.Advance = glyph.advance;
        if (glyph.pixels) {
            // stb rows run top-down; the atlas keeps row 0 at the bottom like every texture here.
            for (int row = 0; row < glyph.height; ++row)
                std::copy(glyph.pixels + row * glyph.width, glyph.pixels + (row + 1) * glyph.width,
                          atlas_.begin() + static_cast<std::size_t>(places[i].y + glyph.height - 1 - row) * atlasWidth_ + places[i].x);
            entry.Offset = {static_cast<float>(glyph.x0), static_cast<float>(-(glyph.y0 + glyph.height))};
            entry.Size = {static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
            entry.Uv = {static_cast<float>(places[i].x) / atlasWidth_, static_cast<float>(places[i].y) / atlasHeight_,
                        static_cast<float>(places[i].x + glyph.width) / atlasWidth_,
                        static_cast<float>(places[i].y + glyph.height) / atlasHeight_};
            stbtt_FreeSDF(glyph.pixels, nullptr);
        }
        glyphs_[glyph.codepoint] = entry;
    }
    loaded_ = true;
}

std::vector<std::uint32_t> Font::Decode(std::string_view utf8)
{
    std::vector<std::uint32_t> codepoints;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            codepoints.push_back(0xfffd);
            ++i;
            continue;
        }
        std::uint32_t codepoint = length == 1 ? lead : lead & (0xff >> (length + 1));
        for (int k = 1; k < length; ++k)
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        codepoints.push_back(codepoint);
        i += length;
    }
    return codepoints;
}

const Font::Glyph* Font::Find(std::uint32_t codepoint) const
{
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end())
        return &found->second;
    found = glyphs_.find('?');
    return found == glyphs_.end() ? nullptr : &found->second;
}

float Font::MeasureWidth(std::string_view utf8, float size) const
{
    float width = 0.0f;
    for (std::uint32_t codepoint : Decode(utf8))
        if (const Glyph* glyph = Find(codepoint))
            width += glyph->Advance;
    return width * size / kBakedSize;
}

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
            const glm::vec2 min = (glm::vec2(pen, 0.0f) + glyph->Offset) * scale;
            placed.push_back({min, min + glyph->Size * scale, glyph->Uv});
        }
        pen += glyph->Advance;
    }
    return placed;
}

}
