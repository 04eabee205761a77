/*
 * Builds game objects from JSON templates and checks that the live tree matches: field values,
 * overrides, references, events, scenes. The fixture registers the Probe component and loads the
 * content layers, then each test instantiates by key or from JSON and reads the result through
 * ProbeAt. References are compared by address, because a twin instance holds objects with the same
 * names and values. The variant test at the end writes its own small content folder instead of
 * using the shared fixtures.
 */
#include <gtest/gtest.h>

#include "support/Probe.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::Probe;

namespace {

class Templates : public ::testing::Test {
protected:
    // Probe is registered before any template is instantiated, since templates name their
    // component types and fields as text and the registry has to know them.
    Templates() : test(testing_support::Fixtures() / "content")
    {
        testing_support::RegisterProbe(test.engine.GetRegistry());
        std::vector<ContentError> errors;
        test.assets->LoadLayers(errors);
    }

    // An empty path means the root itself; any other path is looked up from the root, such as
    // "Left/Head". The expectation does not stop the test, so the path must exist and its object
    // must carry a Probe: both are dereferenced right after.
    Probe& ProbeAt(GameObject& root, const std::string& path)
    {
        Transform* found = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->Owner().GetComponent<Probe>();
    }

    testing_support::TestEngine test;
};

}

TEST_F(Templates, FieldsOfEveryKindReachTheComponent)
{
    // Capturing starts before Instantiate so that problems logged while the tree is built are
    // seen.
    LogCapture log;
    GameObject* root = test.assets->Instantiate("Probe");
    ASSERT_NE(root, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
    Probe& probe = ProbeAt(*root, "");
    EXPECT_EQ(root->Layer(), 9);
    EXPECT_NEAR(root->GetTransform().Position().y, 2.0f, 1e-6);
    EXPECT_NEAR(root->GetTransform().Forward().x, 1.0f, 1e-5);
    EXPECT_TRUE(probe.Flag);
    EXPECT_EQ(probe.Count, 3);
    EXPECT_FLOAT_EQ(probe.Speed, 1.5f);
    EXPECT_EQ(probe.Label, "root");
    EXPECT_EQ(probe.Offset, glm::vec3(0.5f, 0.0f, -1.0f));
    // A channel of 128 out of 255 is held as a float of about 0.502.
    EXPECT_FLOAT_EQ(probe.Tint.g, 128.0f / 255.0f);
    EXPECT_EQ(probe.Kind, testing_support::ProbeKind::Heavy);
    EXPECT_EQ(probe.Steps, (std::vector<int>{1, 2, 3}));
    // Head is a reference to an object, HeadProbe to a component on that object and Self to a
    // transform, so three kinds of target are resolved here.
    EXPECT_EQ(probe.Head.Get(), &root->GetTransform().Find("Head")->Owner());
    EXPECT_EQ(probe.HeadProbe.Get(), &ProbeAt(*root, "Head"));
    EXPECT_EQ(probe.Self.Get(), &root->GetTransform());
    EXPECT_EQ(probe.Spawn.Key, "Probe");
    ASSERT_TRUE(probe.Settings);
    EXPECT_EQ(probe.Settings->Power, 7);
    EXPECT_EQ(probe.Settings->Names.size(), 2u);
    EXPECT_FLOAT_EQ(probe.Falloff.Evaluate(0.5f), 1.0f);
    // Stops the test on a wrong size, because the next line indexes the second element.
    ASSERT_EQ(probe.Points.size(), 2u);
    EXPECT_EQ(probe.Points[1].Name, "b");

    GameObject& eye = root->GetTransform().Find("Head/Eye")->Owner();
    // One Invoke has to run both listeners wired in the template: one counts a hit on Head's
    // Probe, the other switches Eye off.
    probe.OnHit.Invoke();
    EXPECT_EQ(ProbeAt(*root, "Head").Hits, 1);
    EXPECT_FALSE(eye.ActiveSelf());
}

TEST_F(Templates, NestedInstancesTakeOverridesAndTheirOwnReferences)
{
    GameObject* squad = test.assets->Instantiate("Squad");
    ASSERT_NE(squad, nullptr);
    Probe& left = ProbeAt(*squad, "Left");
    Probe& right = ProbeAt(*squad, "Right");
    // References inside a nested template point into that instance, not into its twin.
    EXPECT_EQ(left.HeadProbe.Get(), &ProbeAt(*squad, "Left/Head"));
    // Left and Right each have a Head, but only the right one shows the overridden label; the left
    // one keeps "head", so an override stays with its own instance.
    EXPECT_EQ(ProbeAt(*squad, "Right/Head").Label, "right head");
    EXPECT_EQ(ProbeAt(*squad, "Right/Head").Count, 9);
    EXPECT_EQ(ProbeAt(*squad, "Left/Head").Label, "head");
    // An override's reference is written by the outer template and resolves against it.
    EXPECT_EQ(right.Head.Get(), &squad->GetTransform().Find("Left")->Owner());
    // The path "Left/Head" crosses from the outer template into a nested instance.
    EXPECT_EQ(ProbeAt(*squad, "").Head.Get(), &squad->GetTransform().Find("Left/Head")->Owner());
    EXPECT_NEAR(right.GetTransform().Position().x, 2.0f, 1e-6);
}

TEST_F(Templates, SaveAndInstantiateRoundTrip)
{
    GameObject* squad = test.assets->Instantiate("Squad");
    ASSERT_NE(squad, nullptr);
    const nlohmann::json saved = test.assets->Save(*squad);
    std::vector<ContentError> errors;
    // The saved JSON is instantiated directly, with "saved" as its label in place of a template
    // key.
    GameObject* copy = test.assets->Instantiate(saved, "saved", nullptr, &errors);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    // Saving the copy again and comparing the JSON covers every saved value at once, without
    // listing fields here.
    EXPECT_EQ(test.assets->Save(*copy), saved);
    // The original squad is still alive, so a reference that kept pointing at it would be valid
    // but wrong; the address check tells them apart.
    EXPECT_EQ(ProbeAt(*copy, "Left").HeadProbe.Get(), &ProbeAt(*copy, "Left/Head"));
}

TEST_F(Templates, ClonesRemapInnerReferencesAndKeepOuterOnes)
{
    GameObject* probe = test.assets->Instantiate("Probe");
    GameObject& outside = test.engine.CreateObject("Outside");
    // Sets a reference to an object outside the tree being cloned, which Clone has no counterpart
    // for and must leave as it is.
    ProbeAt(*probe, "Head").Head = Ref<GameObject>(&outside);

    GameObject* copy = test.assets->Clone(*probe);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, probe);
    EXPECT_EQ(ProbeAt(*copy, "").HeadProbe.Get(), &ProbeAt(*copy, "Head"));
    EXPECT_EQ(ProbeAt(*copy, "Head").Head.Get(), &outside);
    // The event's listeners must be remapped as well: the copy's Head goes to 1 hit while the
    // original's stays at 0.
    ProbeAt(*copy, "").OnHit.Invoke();
    EXPECT_EQ(ProbeAt(*copy, "Head").Hits, 1);
    EXPECT_EQ(ProbeAt(*probe, "Head").Hits, 0);
}

TEST_F(Templates, ScenesBuildWithPathsFromTheirRoots)
{
    std::string start;
    std::vector<ContentError> errors;
    ASSERT_TRUE(test.assets->LoadBuildList(start, errors));
    EXPECT_EQ(start, "MainScene");
    // The builder has to be set before the load, because the engine calls it with the scene's name
    // to fill the scene.
    test.engine.SetSceneBuilder([this](Engine&, const std::string& name) { return test.assets->BuildScene(name); });
    ASSERT_TRUE(test.engine.LoadSceneNow("MainScene"));
    GameObject* manager = test.engine.Find("Manager");
    ASSERT_NE(manager, nullptr);
    GameObject* squad = test.engine.Find("Squad");
    ASSERT_NE(squad, nullptr);
    // The reference held by Manager must land on the very object found at Left/Head under Squad,
    // which is looked up separately.
    EXPECT_EQ(manager->GetComponent<Probe>()->Head.Get(), &squad->GetTransform().Find("Left/Head")->Owner());
}

TEST_F(Templates, TemplatesWakeOnlyOnceWhole)
{
    // Awake of a template's component sees its references already set.
    struct Seen {
        bool HeadSetAtAwake = false;
    };
    class Checker : public Probe {
    public:
        // Awake runs inside Instantiate, where the test cannot look, so the result is noted in
        // Statics and read afterwards. A Ref converts to true when it points at a live object.
        void Awake() override { Statics<Seen>().HeadSetAtAwake = static_cast<bool>(Head); }
    };
    // Inherits lets Checker take the fields registered for Probe, so the node below can set Head
    // without registering it again.
    test.engine.GetRegistry().Component<Checker>("Checker").Inherits<Probe>();
    // The component on Root names Child, which comes later in the node. Its reference can be set
    // only once the children exist, so Awake has to wait for the whole tree.
    const nlohmann::json node = {{"name", "Root"},
                                 {"components", {{{"type", "Checker"}, {"Head", "Child"}}}},
                                 {"children", {{{"name", "Child"}}}}};
    ASSERT_NE(test.assets->Instantiate(node, "inline", nullptr), nullptr);
    EXPECT_TRUE(Statics<Seen>().HeadSetAtAwake);
}

// A file whose root is an instance of another template (a variant) names objects from that instance,
// also when the variant is itself placed inside a third file.
TEST(TemplateVariants, NameTheInsidesOfTheInstanceTheyAreMadeFrom)
{
    // Declared before the engine, so the folder outlives it.
    testing_support::TempFolder content;
    content.Write("templates/Base.json", R"({"name": "Base", "children": [{"name": "Head"}]})");
    // Variant's root is an instance of Base. Its added Probe refers to "Head", which comes from
    // Base, while Hat is a child of its own.
    content.Write("templates/Variant.json", R"({"template": "Base", "name": "Variant",
        "components": [{"type": "Probe", "Head": "Head"}], "children": [{"name": "Hat"}]})");
    content.Write("templates/Outer.json", R"({"name": "Outer", "children": [{"template": "Variant", "name": "Inner"}]})");
    testing_support::TestEngine test(content.Path());
    testing_support::RegisterProbe(test.engine.GetRegistry());
    for (const char* key : {"Variant", "Outer"}) {
        // A fresh capture for each key keeps the messages of one round out of the next.
        LogCapture log;
        GameObject* root = test.assets->Instantiate(key);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(log.Lines().empty()) << key << ": " << log.Lines().front().Text;
        // The variant is the root itself when instantiated directly, and the child Inner when it
        // is placed in Outer.
        GameObject& variant = std::string(key) == "Variant" ? *root : root->GetTransform().Find("Inner")->Owner();
        // Within Outer the target sits at "Inner/Head" from the outermost root, yet the reference
        // still reads "Head", because it resolves from the variant.
        EXPECT_EQ(variant.GetComponent<Probe>()->Head.Get(), &variant.GetTransform().Find("Head")->Owner()) << key;
    }
}
