#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Spline;
class SplineControlPoint;
}

namespace game {

class MovingController;
class PlatformHelper;

// What the two route builders share: a route spline made from platforms' entries and exits, with a
// lifted bridge between one platform's exit and the next one's entry, and the route mover's arena
// list filled from the scene. Authoring aids: nothing here runs by itself in play.
class RouteBuilder : public engine::Component {
public:
    engine::Ref<engine::Spline> Spline;
    // How high a bridge point lifts over the higher end.
    float UpDistance = 0.0f;
    // How far a bridge point stands off that end, towards the other.
    float Distance = 0.0f;
    engine::Ref<MovingController> controller;
    bool RemoveFirstPoint = false;

    // Sharp corners at the platform's entry and exit; the entry's point becomes its PointCurent.
    void AddControlToHelper(PlatformHelper& platform);
    // The bridge from the last exit to this platform's entry.
    void AddSecondPoint(const PlatformHelper& platform);
    // The bridge point between the last exit and an entry, in world space.
    glm::vec3 BridgePoint(const glm::vec3& entry) const;
    // Every active arena of the scene, by the name of its object as text, becomes the mover's list.
    void TestSetPoints();
    void Create() {}
    // The whole route in platform order, as the editor's build action makes it: entry and exit of
    // each platform, bridges between them; with RemoveFirstPoint the ride starts at the first exit.
    void BuildFrom(std::vector<PlatformHelper*> platforms);

    const glm::vec3& GetLastPosition() const { return LastPosition_; }

    static void Register(engine::Registry& registry);

private:
    engine::SplineControlPoint* AppendSharp(const glm::vec3& world);

    glm::vec3 LastPosition_{0.0f};
};

}
