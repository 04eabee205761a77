#pragma once
#include "game/finales/BallonBase.h"

namespace game {

// A dynamite balloon: it pays nothing and its blast pops whatever darts can hit around it, so
// dynamite next to dynamite goes off as a chain in one frame.
class BalonTnt : public BallonBase {
public:
    float Radius = 2.5f;

    void Set() override {}
    void Dead() override;
    void DeadVisualEfect() override;

    static void Register(engine::Registry& registry);
};

}
