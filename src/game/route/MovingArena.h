#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace game {

class IObjective;

// A stop on the route, on a control point: activates its objectives when the player arrives and
// finishes once none of them is alive.
class MovingArena : public engine::Component {
public:
    // Entries may be empty.
    std::vector<engine::Ref<IObjective>> Objectives;
    engine::SceneEvent WasFinished;
    engine::SceneEvent NotDelayed;
    bool IsDelayed = false;
    float Delay = 0.0f;
    engine::Notification<MovingArena&> OnFinishedArena;
    bool EnableInterstitial = true;
    bool CostomArenaId = false;
    // "!" keeps this arena out of analytics.
    std::string CostomIdName;
    engine::SceneEvent PlayerReachedArena;

    void Start() override { Init(); }

    void Init();
    void ObjectiveWasKilled() { CheckFinish(); }
    void CheckFinish();
    void ArenaIsFinish();
    void CallFinish();
    void PlayerIsReached();
    // Mean position of the living objectives; the arena's own position when none is alive.
    glm::vec3 GetLookPoint() const;
    int GetCurentAlived() const;

    static void Register(engine::Registry& registry);
};

}
