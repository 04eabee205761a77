/*
 * Checks the built-in meshes and the MeshRenderer that deforms them. One parameterised test runs
 * over the keys from Primitives::Keys() and looks at geometry, swelling and bounds; the others
 * cover the boat, blend shape weights, baking and templates read from JSON. Shapes are judged
 * through DeformedPositions(), which adds a blend shape's deltas, scaled by weight / 100, to the
 * shared mesh's positions. The shared mesh itself stays unchanged, so renderers can use the same
 * one with different weights.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Extent along X in the mesh's own space. It starts from front(), so the list must not be empty.
float Width(const std::vector<glm::vec3>& positions)
{
    float min = positions.front().x, max = positions.front().x;
    for (const glm::vec3& p : positions) {
        min = std::min(min, p.x);
        max = std::max(max, p.x);
    }
    return max - min;
}

// The component belongs to the engine inside test, so the returned reference must not outlive it.
MeshRenderer& AddRenderer(testing_support::TestEngine& test, const std::string& mesh)
{
    MeshRenderer& renderer = test.engine.CreateObject("Part").AddComponent<MeshRenderer>();
    renderer.SetMesh(Primitives::Find(mesh));
    return renderer;
}

}

class EveryPrimitive : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryPrimitive, IsWellFormedAndSwellsThroughBlendShapeZero)
{
    const MeshPtr mesh = Primitives::Find(GetParam());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name, GetParam());
    ASSERT_GT(mesh->TriangleCount(), 0);
    ASSERT_EQ(mesh->Normals.size(), mesh->Positions.size());
    ASSERT_EQ(mesh->UVs.size(), mesh->Positions.size());
    // Checked before the winding test below, which uses these indices to read positions and
    // normals.
    for (std::uint32_t index : mesh->Indices)
        ASSERT_LT(index, mesh->Positions.size());
    for (const glm::vec3& normal : mesh->Normals)
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    // Front faces wind counter-clockwise as seen from outside.
    for (std::size_t t = 0; t < mesh->Indices.size(); t += 3) {
        // With X right, Y up and Z away from the viewer, a counter-clockwise triangle has a cross
        // product that points away from the viewer. For a = (0,0,0), b = (1,0,0), c = (0,1,0) it
        // is (0,0,1), so against an outward normal of (0,0,-1) the dot product is -1. That is why
        // a valid face gives a value at or below zero.
        const glm::vec3 a = mesh->Positions[mesh->Indices[t]], b = mesh->Positions[mesh->Indices[t + 1]],
                        c = mesh->Positions[mesh->Indices[t + 2]];
        // The sum of the corner normals stands for the face's outward side, even on curved shapes
        // where the corners lean different ways. A triangle without area has a zero cross product
        // and passes.
        const glm::vec3 n = mesh->Normals[mesh->Indices[t]] + mesh->Normals[mesh->Indices[t + 1]] + mesh->Normals[mesh->Indices[t + 2]];
        ASSERT_LE(glm::dot(glm::cross(b - a, c - a), n), 1e-6f) << "triangle " << t / 3;
    }
    ASSERT_GE(mesh->BlendShapeCount(), 1);
    // The boat's shapes are its own (see below), not a swelling.
    if (GetParam() == "Prop/Boat")
        return;
    EXPECT_EQ(mesh->BlendShapes[0].Name, "Swell");
    EXPECT_EQ(mesh->BlendShapes[0].DeltaPositions.size(), mesh->Positions.size());

    testing_support::TestEngine test;
    MeshRenderer& renderer = AddRenderer(test, GetParam());
    const float rest = Width(renderer.DeformedPositions());
    EXPECT_FLOAT_EQ(Width(renderer.DeformedPositions()), Width(mesh->Positions));
    // Weights are percentages. Full weight must widen the mesh by more than a fifth, and half
    // weight must land strictly between rest and full.
    renderer.SetBlendShapeWeight(0, 100.0f);
    const float swollen = Width(renderer.DeformedPositions());
    EXPECT_GT(swollen, rest * 1.2f);
    renderer.SetBlendShapeWeight(0, 50.0f);
    EXPECT_GT(Width(renderer.DeformedPositions()), rest);
    EXPECT_LT(Width(renderer.DeformedPositions()), swollen);
    // Culling bounds hold the swollen shape.
    renderer.SetBlendShapeWeight(0, 150.0f);
    // At weight 150 the shape is larger than at 100, so the bounds have to follow the actual
    // weight. The object was never moved, so its local positions can be compared with world bounds
    // directly.
    const Bounds bounds = renderer.WorldBounds();
    for (const glm::vec3& p : renderer.DeformedPositions())
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(p[axis], bounds.Min[axis] - 1e-4f);
            EXPECT_LE(p[axis], bounds.Max[axis] + 1e-4f);
        }
}

INSTANTIATE_TEST_SUITE_P(Primitives, EveryPrimitive, ::testing::ValuesIn(Primitives::Keys()),
                         [](const auto& info) {
                             // GoogleTest allows no slash in a parameterised test name, so
                             // "Humanoid/Head" becomes "HumanoidHead". Two keys that differ only
                             // in their slashes would clash here.
                             std::string name = info.param;
                             std::erase(name, '/');
                             return name;
                         });

TEST(Primitives, TheBoatLiesFlatAtShapeZeroAndPuffsUpAtShapeOne)
{
    testing_support::TestEngine test;
    MeshRenderer& boat = AddRenderer(test, "Prop/Boat");
    ASSERT_EQ(boat.BlendShapeCount(), 2);
    // Reads the deformed vertices anew on each call, so it reflects the weights set just before
    // it.
    const auto height = [&boat] {
        float low = 1e9f, high = -1e9f;
        for (const glm::vec3& p : boat.DeformedPositions()) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        return high - low;
    };
    const float afloat = height();
    const float length = Width(boat.DeformedPositions());
    EXPECT_NEAR(length, 2.08f, 0.02f) << "long along X, as its inflated collider";
    boat.SetBlendShapeWeight(0, 100.0f);
    EXPECT_LT(height(), afloat * 0.3f) << "let down flat";
    // A weight stays until it is changed, so shape 0 must go back to zero or the flattening would
    // still act while shape 1 is measured.
    boat.SetBlendShapeWeight(0, 0.0f);
    boat.SetBlendShapeWeight(1, 100.0f);
    EXPECT_GT(height(), afloat * 1.1f) << "puffed up";
    EXPECT_GT(Width(boat.DeformedPositions()), length);
}

TEST(MeshRenderer, WeightChangesShowInTheDeformedVerticesAtOnce)
{
    testing_support::TestEngine test;
    MeshRenderer& renderer = AddRenderer(test, "Humanoid/Head");
    // Taken by value, so the later weight changes cannot alter the number it is compared with.
    const glm::vec3 restTop = renderer.DeformedPositions().back();
    renderer.SetBlendShapeWeight(0, 60.0f);
    const glm::vec3 swollenTop = renderer.DeformedPositions().back();
    EXPECT_NE(restTop, swollenTop);
    // Weight 60 adds 0.6 of the last vertex's delta to its rest position.
    const glm::vec3 expected = renderer.SharedMesh->Positions.back() + renderer.SharedMesh->BlendShapes[0].DeltaPositions.back() * 0.6f;
    EXPECT_NEAR(glm::distance(swollenTop, expected), 0.0f, 1e-5f);
    // Over-damaged parts may go past 100 before they burst.
    renderer.SetBlendShapeWeight(0, 130.0f);
    EXPECT_GT(glm::length(renderer.DeformedPositions().back()), glm::length(swollenTop));
    // The shared mesh itself never changes.
    EXPECT_EQ(renderer.SharedMesh->Positions.back(), restTop);
}

TEST(MeshRenderer, WeightsOutsideTheMeshsShapesAreIgnored)
{
    testing_support::TestEngine test;
    MeshRenderer& renderer = AddRenderer(test, "Sphere");
    renderer.SetBlendShapeWeight(3, 100.0f);
    renderer.SetBlendShapeWeight(-1, 100.0f);
    // NaN must be refused even for a valid index, since it would spread into the positions it is
    // multiplied into.
    renderer.SetBlendShapeWeight(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(renderer.IsDeformed());
    EXPECT_EQ(renderer.GetBlendShapeWeight(3), 0.0f);
    EXPECT_EQ(renderer.DeformedPositions(), renderer.SharedMesh->Positions);
}

TEST(MeshRenderer, BakingCopiesTheCurrentDeformedShape)
{
    testing_support::TestEngine test;
    MeshRenderer& renderer = AddRenderer(test, "Humanoid/Body");
    renderer.SetBlendShapeWeight(0, 80.0f);
    // A copy of its own, because the renderer's positions change again further down.
    const std::vector<glm::vec3> swollen = renderer.DeformedPositions();
    const std::shared_ptr<Mesh> baked = renderer.BakeMesh();

    EXPECT_EQ(baked->Positions, swollen);
    EXPECT_EQ(baked->Normals, renderer.DeformedNormals());
    EXPECT_EQ(baked->Indices, renderer.SharedMesh->Indices);
    EXPECT_EQ(baked->UVs, renderer.SharedMesh->UVs);
    // The deformation is already part of the baked positions, so the copy carries no shapes that
    // could apply it a second time.
    EXPECT_EQ(baked->BlendShapeCount(), 0);
    EXPECT_NE(baked->Version(), renderer.SharedMesh->Version());

    // The copy stays frozen while the original goes on changing.
    renderer.SetBlendShapeWeight(0, 0.0f);
    EXPECT_EQ(baked->Positions, swollen);
    MeshRenderer& holder = test.engine.CreateObject("Frozen").AddComponent<MeshRenderer>();
    holder.SetMesh(baked);
    EXPECT_EQ(holder.DeformedPositions(), swollen);
    EXPECT_GT(Width(holder.DeformedPositions()), Width(renderer.DeformedPositions()));
}

TEST(MeshRenderer, TemplatesNameMeshesAndMaterialsByKey)
{
    testing_support::TempFolder content;
    // The template names this material as "materials/Skin": the key leaves out the data folder and
    // the extension. The files are written before the engine is created on their folder.
    content.Write("data/materials/Skin.json", R"({"type": "Material", "Color": [0.9, 0.2, 0.2, 1], "Floats": [{"Name": "_Change", "Value": 0.25}]})");
    content.Write("templates/Part.json", R"({"name": "Part", "components": [
        {"type": "MeshRenderer", "Mesh": "Humanoid/Leg", "Materials": ["materials/Skin"], "BlendShapeWeights": [40]}]})");
    content.Write("templates/Broken.json", R"({"name": "Broken", "components": [{"type": "MeshRenderer", "Mesh": "Teapot"}]})");
    testing_support::TestEngine test(content.Path());

    GameObject* part = test.assets->Instantiate("Part");
    ASSERT_TRUE(part);
    MeshRenderer* renderer = part->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->SharedMesh, Primitives::Find("Humanoid/Leg"));
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 40.0f);
    ASSERT_TRUE(renderer->SharedMaterial(0));
    EXPECT_FLOAT_EQ(renderer->SharedMaterial(0)->MainColor.g, 0.2f);
    EXPECT_FLOAT_EQ(renderer->SharedMaterial(0)->GetFloat("_Change"), 0.25f);
    // Saving writes the mesh back as its key, so a loaded object can be saved and loaded again.
    EXPECT_EQ(test.assets->Save(*part)["components"][0]["Mesh"], "Humanoid/Leg");

    LogCapture log;
    GameObject* broken = test.assets->Instantiate("Broken");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(log.Contains("no mesh 'Teapot'"));
    // Passes whether the component is absent or present without a mesh. An unknown key must log a
    // message, yet still produce the object.
    EXPECT_FALSE(broken->GetComponent<MeshRenderer>() && broken->GetComponent<MeshRenderer>()->SharedMesh);
}
