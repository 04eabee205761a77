#pragma once

namespace game {

class Bulet;

// A trigger volume that reacts to a dart passing through it.
class IBulTrig {
public:
    virtual ~IBulTrig() = default;
    virtual void Hited(Bulet& bulet) = 0;
};

}
