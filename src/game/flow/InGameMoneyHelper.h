#pragma once
#include "platform/core/Component.h"

namespace game {

// The tallies of the level being played: kills and coins, paid out only by the win screen.
class InGameMoneyHelper : public engine::Component {
public:
    static int& CurentKilledEnemy();
    static int& CurentEarnedMoney();
    static int& KilledPygs();
    static int& MoneyPigs();

    void Start() override;

    static void EnemyWasKilled(int Money);
    static void KillPigg(int Money);
    static void IncreseMoneySimple(int Sum);

    static void Register(engine::Registry& registry);
};

}
