#pragma once

namespace game {

// One coin payout: saved whole when it is made, so a kill at any moment keeps it, then landed on
// the coin counter as its coins arrive. Whatever has not landed when the flight ends or is cut
// short lands once, so the counter never shows the amount twice nor stops short of it.
class CoinPayout {
public:
    // A negative amount pays nothing.
    explicit CoinPayout(int amount);

    // Lands up to count of what is still flying on the counter; returns what it landed.
    int Credit(int count);
    // Takes everything still flying without landing it; the caller lands it (once).
    int TakeRest();
    // Lands everything still flying; returns what it landed.
    int Settle();

    int Amount() const { return amount_; }
    int Owed() const { return amount_ - paid_; }

private:
    int amount_;
    int paid_ = 0;
};

}
