/*
 * Adds up kills and coins in one shared record that the static methods change and Start() clears
 * for a new level. The accessors return references, so callers can also write the tallies
 * directly.
 */
#include "game/flow/InGameMoneyHelper.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
struct Tallies {
    int killed = 0;
    int earned = 0;
    int pigs = 0;
    int pigMoney = 0;
};
Tallies& Now() { return engine::Statics<Tallies>(); }
}

int& InGameMoneyHelper::CurentKilledEnemy() { return Now().killed; }
int& InGameMoneyHelper::CurentEarnedMoney() { return Now().earned; }
int& InGameMoneyHelper::KilledPygs() { return Now().pigs; }
int& InGameMoneyHelper::MoneyPigs() { return Now().pigMoney; }

void InGameMoneyHelper::Start() { Now() = Tallies{}; }

void InGameMoneyHelper::EnemyWasKilled(int Money)
{
    Now().killed += 1;
    Now().earned += Money;
}

// Pig money goes into both sums: a pig worth 50 adds 50 to earned and 50 to pigMoney, so adding
// the two would count it twice. The kill count stays unchanged.
void InGameMoneyHelper::KillPigg(int Money)
{
    Now().earned += Money;
    Now().pigs += 1;
    Now().pigMoney += Money;
}

void InGameMoneyHelper::IncreseMoneySimple(int Sum) { Now().earned += Sum; }

void InGameMoneyHelper::Register(engine::Registry& registry) { registry.Component<InGameMoneyHelper>("InGameMoneyHelper"); }

}
