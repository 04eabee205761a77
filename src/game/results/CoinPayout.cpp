/*
 * Splits one saved payout into partial landings, with paid_ never passing amount_.
 */
#include "game/results/CoinPayout.h"

#include <algorithm>

#include "game/persistence/GamePrefs.h"

namespace game {

CoinPayout::CoinPayout(int amount) : amount_(std::max(amount, 0)) { GamePrefs::BeginPayout(amount_); }

int CoinPayout::Credit(int count)
{
    // With 10 to pay and 8 landed, a request for 5 lands 2, and a later one lands 0.
    const int credited = std::clamp(count, 0, Owed());
    if (credited == 0)
        return 0;
    paid_ += credited;
    GamePrefs::LandCoins(credited);
    return credited;
}

int CoinPayout::TakeRest()
{
    const int rest = Owed();
    paid_ = amount_;
    return rest;
}

int CoinPayout::Settle() { return Credit(Owed()); }

}
