/*
 * Checks that a font baked to disk can stand in for baking the installed font again, and that a
 * copy which does not match is refused. A baked copy is a JSON table of glyph placements beside an
 * atlas file, both named after the same stem. Reading one needs the source it should come from
 * (font hash, size and spread) and the codepoints it must hold. The first test compares a fresh
 * bake with the copy in the content folder; the second spoils a good copy or the request in one
 * way at a time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/render/BakedFont.h"
#include "platform/render/Font.h"
#include "support/TestEngine.h"

using engine::BakedFont;
using engine::Font;
using testing_support::TempFolder;

namespace {

// Shared by the table (.json) and the atlas (.atlas); both are looked up by it.
constexpr const char* kStem = "DejaVuSans-Bold";

// The font file's raw bytes, as the hash needs them. A file that cannot be opened gives an empty
// string and no error.
std::string InstalledFont()
{
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a copy must have been baked from to be accepted: these font bytes at this size and spread.
BakedFont::Source InstalledSource() { return {BakedFont::Hash(InstalledFont()), Font::kBakedSize, Font::kSpread}; }

// The 95 printable ASCII characters, 32 (space) to 126 (~).
std::vector<std::uint32_t> Printable()
{
    std::vector<std::uint32_t> codepoints;
    for (std::uint32_t c = 32; c < 127; ++c)
        codepoints.push_back(c);
    return codepoints;
}

// Compares glyph by glyph in stored order and without tolerance, so the same glyphs in another
// order count as different.
bool SamePlaces(const BakedFont& a, const BakedFont& b)
{
    if (a.Glyphs.size() != b.Glyphs.size())
        return false;
    for (std::size_t i = 0; i < a.Glyphs.size(); ++i) {
        const BakedFont::Placement& x = a.Glyphs[i];
        const BakedFont::Placement& y = b.Glyphs[i];
        if (x.Codepoint != y.Codepoint || x.Advance != y.Advance || x.X0 != y.X0 || x.Y0 != y.Y0 || x.Width != y.Width ||
            x.Height != y.Height || x.AtlasX != y.AtlasX || x.AtlasY != y.AtlasY)
            return false;
    }
    return true;
}

}

// The test process never names a baked folder, so Font::Default() here is a bake of the installed font.
TEST(BakedFont, TheShippedCopyIsWhatTheInstalledFontBakes)
{
    const Font& font = Font::Default();
    ASSERT_TRUE(font.Loaded()) << font.Error();
    TempFolder folder;
    std::string problem;
    ASSERT_TRUE(font.WriteBaked(folder.Path(), problem)) << problem;
    BakedFont written, shipped;
    // Reading back what was just written lets the file format be checked against the font in
    // memory before the shipped copy is compared with it.
    ASSERT_TRUE(written.Read(folder.Path(), kStem, InstalledSource(), Printable()));
    ASSERT_TRUE(shipped.Read(std::filesystem::path(POPSHOT_CONTENT_DIR) / "fonts", kStem, InstalledSource(), Printable()))
        << "content/fonts is missing or stale: run scripts/make_font.py";
    EXPECT_EQ(written.Width, font.AtlasWidth());
    EXPECT_EQ(written.Height, font.AtlasHeight());
    EXPECT_TRUE(written.Atlas == font.Atlas());
    EXPECT_EQ(written.Ascent, shipped.Ascent);
    EXPECT_EQ(written.Descent, shipped.Descent);
    EXPECT_TRUE(SamePlaces(written, shipped));
    // The written copy equals the font in memory and the shipped copy equals the written one, so
    // the shipped files hold what a bake would give today.
    EXPECT_TRUE(written.Atlas == shipped.Atlas);
}

TEST(BakedFont, ACopyOfAnotherFontOrADamagedOneIsNotTaken)
{
    TempFolder folder;
    std::string problem;
    ASSERT_TRUE(Font::Default().WriteBaked(folder.Path(), problem)) << problem;
    // The sound files are kept in memory, so each case can start from them whatever the one before
    // did to the folder.
    const std::string table = folder.Read(std::string(kStem) + ".json");
    const std::string atlas = folder.Read(std::string(kStem) + ".atlas");
    // Works from the sound table and changes the first match. If the text is not found,
    // std::string::replace throws, so a case cannot quietly go on with an undamaged table when the
    // format changes.
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = table;
        text.replace(text.find(from), from.size(), to);
        folder.Write(std::string(kStem) + ".json", text);
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
        BakedFont::Source source;
        std::vector<std::uint32_t> codepoints;
    };
    const BakedFont::Source installed = InstalledSource();
    // The first three cases leave the files alone and ask for something the copy does not hold;
    // the other five ask correctly but damage a file. For the glyph beyond the atlas, a size in
    // the table shrinks from 512 to 8 while the placements stay as they were.
    const std::vector<Case> cases = {
        {"another font file", [] {}, {"0123456789abcdef", Font::kBakedSize, Font::kSpread}, Printable()},
        {"another spread", [] {}, {installed.FontHash, Font::kBakedSize, Font::kSpread + 1}, Printable()},
        {"a codepoint it lacks", [] {}, installed, {'A', 0x4e00}},
        {"a cut atlas", [&] { folder.Write(std::string(kStem) + ".atlas", atlas.substr(0, atlas.size() / 2)); }, installed, Printable()},
        {"no atlas", [&] { std::filesystem::remove(folder.Path() / (std::string(kStem) + ".atlas")); }, installed, Printable()},
        {"a glyph beyond the atlas", [&] { replace("\"atlas\": [\n  512,", "\"atlas\": [\n  8,"); }, installed, Printable()},
        {"a table cut short", [&] { folder.Write(std::string(kStem) + ".json", table.substr(0, table.size() / 2)); }, installed, Printable()},
        {"a number of the wrong kind", [&] { replace("\"spread\": 6", "\"spread\": \"6\""); }, installed, Printable()},
    };
    for (const Case& each : cases) {
        // Both files are put back each time, since a case may have cut, changed or deleted either
        // of them.
        folder.Write(std::string(kStem) + ".json", table);
        folder.Write(std::string(kStem) + ".atlas", atlas);
        each.spoil();
        BakedFont read;
        // A marker value: if a refused read had already begun to fill the object, the 7 would be
        // gone.
        read.Width = 7;
        EXPECT_FALSE(read.Read(folder.Path(), kStem, each.source, each.codepoints)) << each.name;
        EXPECT_EQ(read.Width, 7) << each.name << ": a refused copy leaves what it was read into alone";
    }
    // The last case left a damaged table behind. Reading the restored files with the same request
    // shows that the refusals came from the spoiling and not from the setup.
    folder.Write(std::string(kStem) + ".json", table);
    folder.Write(std::string(kStem) + ".atlas", atlas);
    BakedFont sound;
    EXPECT_TRUE(sound.Read(folder.Path(), kStem, installed, Printable()));
}
