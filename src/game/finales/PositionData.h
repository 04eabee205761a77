#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// A spawn layout: ordered places, local to the spawner that reads it.
class PositionData : public engine::DataAsset {
public:
    // One place: where and facing which way, the kind of object meant for it, and one extra value
    // (for coin runners, their running speed).
    struct Data {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int Type = 0;
        float SecondData = 0.0f;

        Data() = default;
        Data(const glm::vec3& position, const glm::quat& rotation, int type)
            : Position(position), Rotation(rotation), Type(type) {}
        Data(const glm::vec3& position, const glm::quat& rotation, float secondData, int type)
            : Position(position), Rotation(rotation), Type(type), SecondData(secondData) {}
    };

    std::vector<Data> Positions;

    static void Register(engine::Registry& registry);
};

}
