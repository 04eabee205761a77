#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class Registry;

// Draws a mesh with its materials; blend-shape weights (0..100, more swells further) deform it.
// Serves both plain and skinned meshes: a swelling part is a MeshRenderer whose weights change.
class MeshRenderer : public Component {
public:
    MeshPtr SharedMesh;
    std::vector<Ref<Material>> SharedMaterials;
    std::vector<float> BlendShapeWeights;
    bool CastShadows = true;

    void SetMesh(MeshPtr mesh);
    int BlendShapeCount() const;
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    // True when any weight is not zero.
    bool IsDeformed() const;

    // The current deformed shape in local space; recomputed only after a weight or mesh change.
    const std::vector<glm::vec3>& DeformedPositions() const;
    const std::vector<glm::vec3>& DeformedNormals() const;
    // A new mesh holding the current deformed shape (swelling included), without blend shapes.
    std::shared_ptr<Mesh> BakeMesh() const;

    Material* SharedMaterial(int index = 0) const;
    void SetSharedMaterial(int index, Ref<Material> material);
    // This renderer's own copy of material index (made on first use), so changes affect it alone.
    Material* GetMaterial(int index = 0);
    // Keeps a code-made material alive as long as this renderer and uses it at index.
    void SetOwnedMaterial(int index, std::shared_ptr<Material> material);

    // World-space box around the mesh, swelling included.
    Bounds WorldBounds() const;

    static void Register(Registry& registry);

private:
    void Refresh() const;

    std::vector<std::shared_ptr<Material>> owned_;
    mutable std::vector<glm::vec3> deformedPositions_;
    mutable std::vector<glm::vec3> deformedNormals_;
    mutable std::vector<float> deformedWeights_;
    mutable std::uint64_t deformedVersion_ = 0;
};

}
