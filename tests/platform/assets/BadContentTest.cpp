/*
 * Writes broken content files and checks that each mistake is reported as file, pointer and
 * message while the engine keeps running. One parameterised test takes its cases from a table,
 * creates the template and compares the first log line and whether an object came out. The other
 * tests run the check over a whole content folder and try keys that lead out of it.
 */
#include <gtest/gtest.h>

#include "support/Probe.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// One row of the table, filled in the order of its fields. The pointers refer to string literals,
// which live as long as the program, so rows can be copied freely.
struct BadCase {
    const char* Name;
    const char* Text;
    const char* Expected;  // the whole "file: pointer: message" line, or its start
    bool Builds;           // the object still comes out, with the bad piece skipped
};

// Each Text becomes templates/Bad.json, which is why the expected lines start with that name and
// why a child with template "Bad" nests itself. The pointer counts from 0, so /components/0/Count
// is a field of the first component. A bad part leaves Builds true, while malformed JSON or a root
// that is not an object leaves nothing to build. 4294967296 is 2 to the power 32 and would become
// 0, a plausible layer or count, if it were cut to 32 bits.
const BadCase kCases[] = {
    {"UnknownComponent", R"({"name": "A", "components": [{"type": "Nope"}]})",
     "templates/Bad.json: /components/0/type: unknown component 'Nope'", true},
    {"UnknownField", R"({"name": "A", "components": [{"type": "Probe", "Colour": 1}]})",
     "templates/Bad.json: /components/0/Colour: unknown field 'Colour' of Probe", true},
    {"WrongType", R"({"name": "A", "components": [{"type": "Probe", "Count": "three"}]})",
     "templates/Bad.json: /components/0/Count: expected an integer", true},
    {"WrongVector", R"({"name": "A", "position": [1, 2]})", "templates/Bad.json: /position: expected a vector of 3 numbers", true},
    {"DanglingReference", R"({"name": "A", "components": [{"type": "Probe", "Head": "Missing/Part"}]})",
     "templates/Bad.json: /components/0/Head: no object at path 'Missing/Part'", true},
    {"WrongComponentAtPath", R"({"name": "A", "components": [{"type": "Probe", "HeadProbe": "B"}], "children": [{"name": "B"}]})",
     "templates/Bad.json: /components/0/HeadProbe: object 'B' has no component of the referenced type", true},
    {"UnknownEnum", R"({"name": "A", "components": [{"type": "Probe", "Kind": "Medium"}]})",
     "templates/Bad.json: /components/0/Kind: unknown enum value 'Medium'", true},
    {"MissingNestedTemplate", R"({"name": "A", "children": [{"template": "Ghost"}]})",
     "templates/Bad.json: /children/0/template: no template 'Ghost'", true},
    {"MissingDataAsset", R"({"name": "A", "components": [{"type": "Probe", "Settings": "Nowhere"}]})",
     "templates/Bad.json: /components/0/Settings: data/Nowhere.json: /: missing file", true},
    {"BadWiring", R"({"name": "A", "components": [{"type": "Probe", "OnHit": [{"target": ".", "component": "Probe", "method": "Explode"}]}]})",
     "templates/Bad.json: /components/0/OnHit/0: Probe has no method 'Explode'", true},
    {"SelfNesting", R"({"name": "A", "children": [{"template": "Bad"}]})", "templates/Bad.json: /children/0: templates nest too deeply", true},
    {"Malformed", R"({"name": "A", "components": [)", "templates/Bad.json: /: malformed JSON", false},
    {"NotAnObject", R"([1, 2, 3])", "templates/Bad.json: /: expected an object", false},
    {"NameOfTheWrongKind", R"({"name": 5})", "templates/Bad.json: /name: expected a text", true},
    {"MisspelledKey", R"({"name": "A", "childern": []})", "templates/Bad.json: /childern: unknown key 'childern' of an object", true},
    {"HugeLayer", R"({"name": "A", "layer": 4294967296})", "templates/Bad.json: /layer: unknown layer 4294967296", true},
    {"IntegerOutOfRange", R"({"name": "A", "components": [{"type": "Probe", "Count": 4294967296}]})",
     "templates/Bad.json: /components/0/Count: integer 4294967296 is out of range", true},
    {"OverlongTemplateKey", R"({"name": "A", "children": [{"template": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}]})",
     "templates/Bad.json: /children/0/template: no template", true},
};

// Carries a BadCase to the test body through GetParam and needs no set-up of its own.
class BadContent : public ::testing::TestWithParam<BadCase> {};

}

TEST_P(BadContent, GivesOneClearLineAndNeverCrashes)
{
    testing_support::TempFolder folder;
    folder.Write("templates/Bad.json", GetParam().Text);
    testing_support::TestEngine test(folder.Path());
    // Probe has to be registered before the template is created; otherwise the cases about its
    // fields would all stop at "unknown component".
    testing_support::RegisterProbe(test.engine.GetRegistry());

    LogCapture log;
    GameObject* built = test.assets->Instantiate("Bad");
    EXPECT_EQ(built != nullptr, GetParam().Builds);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().front().Level, LogLevel::Error);
    // Compares the start of the first line, so a case may give just the beginning of a long
    // message, as OverlongTemplateKey does. Later lines are not examined.
    EXPECT_EQ(log.Lines().front().Text.rfind(GetParam().Expected, 0), 0u) << log.Lines().front().Text;
    // Runs the engine with whatever was built, since a skipped piece could still cause trouble
    // once the object is updated.
    test.Frames(2);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadContent, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Name); });

TEST(BadContentChecks, CheckAllReportsEveryBrokenFileAndPassesGoodOnes)
{
    testing_support::TempFolder folder;
    // Defines NoCollision, so Good.json passes with it while the layer "Nowhere" in Broken.json is
    // reported.
    folder.Write("layers.json", R"({"layers": {"Default": 0, "NoCollision": 9}})");
    // "Lost" has no scene file. It is the second entry, so its pointer is /scenes/1.
    folder.Write("scenes/build.json", R"({"scenes": ["MainScene", "Lost"], "start": "MainScene"})");
    // In a scene the reference path starts with the name of a root object, hence "A/B" for the
    // child B of A. This file is correct and must add no line.
    folder.Write("scenes/MainScene.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "Head": "A/B"}], "children": [{"name": "B"}]}]})");
    folder.Write("levels/Level1.json", R"({"name": "Level1"})");
    folder.Write("templates/Good.json", R"({"name": "G", "layer": "NoCollision"})");
    folder.Write("templates/Broken.json", R"({"name": "G", "layer": "Nowhere"})");
    folder.Write("data/Settings.json", R"({"type": "TestSettings", "Power": "lots"})");
    testing_support::TestEngine test(folder.Path());
    testing_support::RegisterProbe(test.engine.GetRegistry());

    std::vector<std::string> lines;
    for (const ContentError& error : test.assets->CheckAll())
        lines.push_back(error.ToString());
    // The whole list is compared, so an extra line for a correct file fails the test, and so does
    // a change in order: data, then scenes, then templates.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "data/Settings.json: /Power: expected an integer",
                         "scenes/build.json: /scenes/1: no scene file for \"Lost\"",
                         "templates/Broken.json: /layer: unknown layer \"Nowhere\"",
                     }));
    // Checking wakes nothing and leaves nothing behind.
    EXPECT_EQ(test.engine.ObjectCount(), 0u);
}

TEST(BadContentChecks, KeysCannotLeaveTheContentFolder)
{
    testing_support::TempFolder folder;
    folder.Write("content/templates/A.json", R"({"name": "A"})");
    // The file really exists one level above the content folder, and from content/templates the
    // key "../../secret" leads right to it. A null result therefore means that the key was
    // refused, not that the file was missing.
    folder.Write("secret.json", R"({"name": "Secret"})");
    testing_support::TestEngine test(folder.Path() / "content");
    LogCapture log;
    EXPECT_EQ(test.assets->Instantiate("../../secret"), nullptr);
    // Joining an absolute path with std::filesystem discards the folder on the left, so such keys
    // need refusing as much as those with dots.
    EXPECT_EQ(test.assets->Instantiate("/etc/passwd"), nullptr);
    // An ordinary key still works after the refusals, which shows that the engine and its folder
    // were set up properly.
    EXPECT_NE(test.assets->Instantiate("A"), nullptr);
}
