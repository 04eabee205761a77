/*
 * Holds a mesh with its weights and material slots, and derives the deformed shape, baked meshes
 * and world bounds from them. The deformed arrays are a cache that Refresh fills on demand, even
 * from const methods, whenever the mesh version or the weights differ from those last used.
 * Material slots hold Refs, while owned_ keeps alive the materials that belong to this renderer
 * alone.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace engine {

void MeshRenderer::SetMesh(MeshPtr mesh)
{
    SharedMesh = std::move(mesh);
    // Mesh versions start at 1, so 0 forces the next Refresh to deform again.
    deformedVersion_ = 0;
}

int MeshRenderer::BlendShapeCount() const { return SharedMesh ? SharedMesh->BlendShapeCount() : 0; }

float MeshRenderer::GetBlendShapeWeight(int index) const
{
    if (index < 0 || index >= static_cast<int>(BlendShapeWeights.size()))
        return 0.0f;
    return BlendShapeWeights[index];
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    // The limit is the mesh's shape count, so without a mesh each index is refused. A NaN weight
    // would also defeat the cache, because it never compares equal to itself.
    if (index < 0 || index >= BlendShapeCount() || !std::isfinite(weight))
        return;
    // The list grows only as far as needed: setting index 2 on an empty list gives 0, 0 and the
    // weight.
    if (static_cast<int>(BlendShapeWeights.size()) <= index)
        BlendShapeWeights.resize(index + 1, 0.0f);
    BlendShapeWeights[index] = weight;
}

bool MeshRenderer::IsDeformed() const
{
    return std::any_of(BlendShapeWeights.begin(), BlendShapeWeights.end(), [](float w) { return w != 0.0f; });
}

void MeshRenderer::Refresh() const
{
    if (!SharedMesh) {
        deformedPositions_.clear();
        deformedNormals_.clear();
        return;
    }
    // The weights are compared by value because BlendShapeWeights is public and can change without
    // going through the setter.
    if (deformedVersion_ == SharedMesh->Version() && deformedWeights_ == BlendShapeWeights)
        return;
    SharedMesh->Deform(BlendShapeWeights, deformedPositions_, deformedNormals_);
    deformedWeights_ = BlendShapeWeights;
    deformedVersion_ = SharedMesh->Version();
}

const std::vector<glm::vec3>& MeshRenderer::DeformedPositions() const
{
    Refresh();
    return deformedPositions_;
}

const std::vector<glm::vec3>& MeshRenderer::DeformedNormals() const
{
    Refresh();
    return deformedNormals_;
}

std::shared_ptr<Mesh> MeshRenderer::BakeMesh() const
{
    auto baked = std::make_shared<Mesh>();
    if (!SharedMesh)
        return baked;
    baked->Name = SharedMesh->Name + " (Baked)";
    // Goes through Refresh, so the baked arrays match the current weights.
    baked->Positions = DeformedPositions();
    baked->Normals = DeformedNormals();
    baked->UVs = SharedMesh->UVs;
    baked->Indices = SharedMesh->Indices;
    baked->MarkChanged();
    return baked;
}

Material* MeshRenderer::SharedMaterial(int index) const
{
    if (index < 0 || index >= static_cast<int>(SharedMaterials.size()))
        return nullptr;
    return SharedMaterials[index].Get();
}

void MeshRenderer::SetSharedMaterial(int index, Ref<Material> material)
{
    if (index < 0)
        return;
    // Slots skipped over by the growth are left as empty Refs.
    if (static_cast<int>(SharedMaterials.size()) <= index)
        SharedMaterials.resize(index + 1);
    SharedMaterials[index] = std::move(material);
}

Material* MeshRenderer::GetMaterial(int index)
{
    Material* shared = SharedMaterial(index);
    if (!shared)
        return nullptr;
    // A slot that already holds an owned material is returned as it is, so repeated calls do not
    // stack up copies.
    for (const std::shared_ptr<Material>& own : owned_)
        if (own.get() == shared)
            return shared;
    SetOwnedMaterial(index, shared->Copy());
    return SharedMaterial(index);
}

void MeshRenderer::SetOwnedMaterial(int index, std::shared_ptr<Material> material)
{
    if (index < 0 || !material)
        return;
    // The copy it replaces may still be referenced elsewhere through a Ref; it then reads as gone.
    if (Material* previous = SharedMaterial(index))
        std::erase_if(owned_, [previous](const std::shared_ptr<Material>& own) { return own.get() == previous; });
    // The slot's Ref is built from a raw pointer, so this entry is what keeps the material alive
    // after the caller lets go.
    owned_.push_back(material);
    SetSharedMaterial(index, Ref<Material>(material.get()));
}

Bounds MeshRenderer::WorldBounds() const
{
    if (!SharedMesh)
        return {GetTransform().Position(), GetTransform().Position()};
    float maxWeight = 0.0f;
    for (float weight : BlendShapeWeights)
        maxWeight = std::max(maxWeight, weight);
    // Unswollen meshes use the exact box; the swollen one is a looser estimate that avoids
    // deforming any vertices.
    const Bounds local = maxWeight > 0.0f ? SharedMesh->SwollenBounds(maxWeight) : SharedMesh->LocalBounds();
    const glm::mat4& world = GetTransform().LocalToWorld();
    // Starts from corner 0, the local minimum, which is why the loop begins at 1. A box starting
    // at the origin would wrongly include the origin.
    Bounds bounds{glm::vec3(world * glm::vec4(local.Min, 1.0f)), glm::vec3(world * glm::vec4(local.Min, 1.0f))};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit of corner picks Min or Max on one axis: 5 is binary 101, giving Max.x, Min.y
        // and Max.z. All eight are needed because rotation can make any of them the extreme.
        const glm::vec3 point{corner & 1 ? local.Max.x : local.Min.x, corner & 2 ? local.Max.y : local.Min.y,
                              corner & 4 ? local.Max.z : local.Min.z};
        const glm::vec3 moved = glm::vec3(world * glm::vec4(point, 1.0f));
        bounds.Min = glm::min(bounds.Min, moved);
        bounds.Max = glm::max(bounds.Max, moved);
    }
    return bounds;
}

void MeshRenderer::Register(Registry& registry)
{
    registry.Component<MeshRenderer>("MeshRenderer")
        .Field("Mesh", &MeshRenderer::SharedMesh)
        .Field("Materials", &MeshRenderer::SharedMaterials)
        .Field("BlendShapeWeights", &MeshRenderer::BlendShapeWeights)
        .Field("CastShadows", &MeshRenderer::CastShadows);
}

}
