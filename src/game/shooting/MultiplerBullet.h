#pragma once
#include <vector>

#include "game/shooting/IBulTrig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

// A gate that splits a passing dart into one copy per direction marker, once.
class MultiplerBullet : public engine::Component, public IBulTrig {
public:
    // Each marker's forward axis is one new flight direction.
    std::vector<engine::Ref<engine::Transform>> NewFlayDirections;
    engine::Ref<engine::Transform> StartPoint;

    void Hited(Bulet& bulet) override;
    void GoSplit(Bulet& bulet);

    bool Ussed() const { return Ussed_; }

    static void Register(engine::Registry& registry);

private:
    bool Ussed_ = false;
};

}
