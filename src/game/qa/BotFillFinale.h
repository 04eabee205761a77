#pragma once
#include "game/qa/BotTarget.h"

namespace engine {
class Engine;
}

namespace game {

// How the bot plays the fill-up finale: from its arena on, every dart into the target until it is
// full (a dose on its way does not make it wait).
class BotFillFinale {
public:
    static bool Present(const engine::Engine& engine);
    static bool Throw(const engine::Engine& engine, const BotThrow& thrown);
};

}
