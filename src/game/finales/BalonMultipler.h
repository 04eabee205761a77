#pragma once
#include "game/finales/BallonBase.h"

namespace game {

// A balloon that pays its coins several times over.
class BalonMultipler : public BallonBase {
public:
    int Multipler = 2;

    void Set() override;
    void AddMoney(int sum) override;

    static void Register(engine::Registry& registry);
};

}
