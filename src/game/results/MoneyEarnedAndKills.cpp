/*
 * Copies the current earned coins and kills from InGameMoneyHelper into two optional labels, as a
 * snapshot that changes only when Set runs again.
 */
#include "game/results/MoneyEarnedAndKills.h"

#include <string>

#include "game/flow/InGameMoneyHelper.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

// With 120 coins and 7 kills the labels read "+120" and "X7"; a label left unassigned is skipped.
void MoneyEarnedAndKills::Set()
{
    if (EarnedMoneyT)
        EarnedMoneyT->SetText("+" + std::to_string(InGameMoneyHelper::CurentEarnedMoney()));
    if (EarnedKillsT)
        EarnedKillsT->SetText("X" + std::to_string(InGameMoneyHelper::CurentKilledEnemy()));
}

void MoneyEarnedAndKills::Register(engine::Registry& registry)
{
    registry.Component<MoneyEarnedAndKills>("MoneyEarnedAndKills")
        .Field("EarnedKillsT", &MoneyEarnedAndKills::EarnedKillsT)
        .Field("EarnedMoneyT", &MoneyEarnedAndKills::EarnedMoneyT)
        .Method("Set", &MoneyEarnedAndKills::Set);
}

}
