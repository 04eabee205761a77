/*
 * Stores a baked font atlas as two files, a JSON table and raw bytes, and loads it back only if it
 * matches the wanted source. Read goes from cheap checks to costly ones: format and source, atlas
 * size, glyph places, codepoints, and last the atlas bytes. Write produces the same layout, so the
 * key names and the order of the numbers in a glyph line must change in both together.
 */
#include "platform/render/BakedFont.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/SmallFile.h"

namespace engine {
namespace {

// Read turns down any other number, so raise this when the layout changes and old copies will be
// baked anew.
constexpr int kFormat = 1;
// Also bounds the atlas read: at most 4096 x 4096 bytes, 16 MiB.
constexpr int kLargestAtlasSide = 4096;
constexpr std::size_t kLargestTable = 256 * 1024;

std::filesystem::path TableOf(const std::filesystem::path& folder, const std::string& stem) { return folder / (stem + ".json"); }
std::filesystem::path AtlasOf(const std::filesystem::path& folder, const std::string& stem) { return folder / (stem + ".atlas"); }

// A glyph may touch the edge but not cross it: in a 512 wide atlas, x 500 with width 12 fits and
// width 13 does not. Zero-sized glyphs, such as a space, pass.
bool Fits(const BakedFont::Placement& place, int width, int height)
{
    return place.Width >= 0 && place.Height >= 0 && place.AtlasX >= 0 && place.AtlasY >= 0 && place.AtlasX + place.Width <= width &&
           place.AtlasY + place.Height <= height;
}

}

// The result is compared as text with the one stored in the table, so changing a constant or a
// step here makes every existing copy unusable.
std::string BakedFont::Hash(const std::string& bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen zero-padded hex digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool BakedFont::Read(const std::filesystem::path& folder, const std::string& stem, const Source& source,
                     const std::vector<std::uint32_t>& codepoints)
{
    std::string text, problem;
    if (SmallFile::Read(TableOf(folder, stem), kLargestTable, text, problem) != SmallFile::Status::Read)
        return false;
    // Filled on the side and moved into this object only after the last check, so a failure
    // halfway changes nothing.
    BakedFont read;
    try {
        const nlohmann::json table = nlohmann::json::parse(text);
        // A missing key throws here and is caught below. Size is compared exactly, which works
        // because a float comes back unchanged from the JSON number written for it.
        if (table.at("format").get<int>() != kFormat || table.at("font_hash").get<std::string>() != source.FontHash ||
            table.at("size").get<float>() != source.Size || table.at("spread").get<int>() != source.Spread)
            return false;
        read.Ascent = table.at("ascent").get<float>();
        read.Descent = table.at("descent").get<float>();
        read.Width = table.at("atlas").at(0).get<int>();
        read.Height = table.at("atlas").at(1).get<int>();
        if (read.Width < 1 || read.Height < 1 || read.Width > kLargestAtlasSide || read.Height > kLargestAtlasSide)
            return false;
        for (const nlohmann::json& entry : table.at("glyphs")) {
            // The order of the eight numbers is the one Write puts out.
            Placement place{entry.at(0).get<std::uint32_t>(), entry.at(1).get<float>(), entry.at(2).get<int>(), entry.at(3).get<int>(),
                            entry.at(4).get<int>(),           entry.at(5).get<int>(),   entry.at(6).get<int>(), entry.at(7).get<int>()};
            if (!Fits(place, read.Width, read.Height))
                return false;
            read.Glyphs.push_back(place);
        }
    } catch (const nlohmann::json::exception&) {
        // Malformed JSON, a missing key, a short glyph line and a value of the wrong type all end
        // here.
        return false;
    }
    // Glyphs beyond the wanted ones are allowed; a single missing one rejects the copy.
    for (std::uint32_t codepoint : codepoints)
        if (std::none_of(read.Glyphs.begin(), read.Glyphs.end(), [codepoint](const Placement& place) { return place.Codepoint == codepoint; }))
            return false;
    // One byte a texel, so the file must be exactly this long: 512 x 300 needs 153600 bytes, and a
    // shorter file is refused.
    const std::size_t bytes = static_cast<std::size_t>(read.Width) * static_cast<std::size_t>(read.Height);
    std::string atlas;
    if (SmallFile::Read(AtlasOf(folder, stem), bytes, atlas, problem) != SmallFile::Status::Read || atlas.size() != bytes)
        return false;
    read.Atlas.assign(atlas.begin(), atlas.end());
    *this = std::move(read);
    return true;
}

bool BakedFont::Write(const std::filesystem::path& folder, const std::string& stem, const Source& source, std::string& problem) const
{
    nlohmann::json table = {{"format", kFormat}, {"font_hash", source.FontHash}, {"size", source.Size}, {"spread", source.Spread},
                            {"ascent", Ascent},  {"descent", Descent},           {"atlas", {Width, Height}}};
    // One glyph a line: codepoint, advance, offset x and y, width, height, atlas x and y.
    std::string text = table.dump(1);
    // The dump ends in a newline and the closing brace; cutting from that newline reopens the
    // object so the glyph list can be added by hand, and the brace is put back at the end.
    text.erase(text.rfind('\n'));
    text += ",\n \"glyphs\": [";
    for (std::size_t i = 0; i < Glyphs.size(); ++i) {
        const Placement& place = Glyphs[i];
        text += (i ? ",\n  " : "\n  ") + nlohmann::json({place.Codepoint, place.Advance, place.X0, place.Y0, place.Width, place.Height,
                                                          place.AtlasX, place.AtlasY}).dump();
    }
    text += "\n ]\n}\n";
    // The error_code form does not throw, and a folder that already exists is no error.
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // The atlas first: a table never names an atlas that is not there yet.
    return SmallFile::Replace(AtlasOf(folder, stem), std::string(Atlas.begin(), Atlas.end()), problem) &&
           SmallFile::Replace(TableOf(folder, stem), text, problem);
}

}
