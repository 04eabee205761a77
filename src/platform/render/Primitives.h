#pragma once
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace engine {

// Meshes made in code, each with a swelling shape as blend shape 0 ("Swell").
// Sizes follow the usual unit conventions: Box 1 m cube, Sphere 1 m across, Capsule and Cylinder
// 2 m tall and 1 m across along Y, Cone 1 m tall with a 1 m base, Plane 10 × 10 m facing +Y,
// Quad 1 × 1 m facing -Z. Humanoid parts are centred on their own origin along Y, life-sized
// for a 1.8 m figure: Head, Body (chest), Pelvis, Arm (upper arm), ForeArm (with the fist), Leg.
class Primitives {
public:
    static MeshPtr Box();
    static MeshPtr Sphere();
    static MeshPtr Capsule();
    static MeshPtr Cylinder();
    static MeshPtr Cone();
    static MeshPtr Plane();
    static MeshPtr Quad();

    // A shared mesh by library key; null for an unknown key.
    static MeshPtr Find(const std::string& key);
    static std::vector<std::string> Keys();
    static std::string KnownNames();
};

}
