#pragma once

namespace game {

// What one coin payout still owes the saved balance. Coins are credited as they land; whatever has
// not landed when the flight ends or is cut short is settled once, so a payout never pays its
// amount twice nor loses part of it.
class CoinPayout {
public:
    // A negative amount owes nothing.
    explicit CoinPayout(int amount);

    // Credits up to count of what is still owed to the saved balance; returns what it credited.
    int Credit(int count);
    // Takes everything still owed without crediting it; the caller credits it (once).
    int TakeRest();
    // Credits everything still owed; returns what it credited.
    int Settle();

    int Amount() const { return amount_; }
    int Owed() const { return amount_ - paid_; }

private:
    int amount_;
    int paid_ = 0;
};

}
