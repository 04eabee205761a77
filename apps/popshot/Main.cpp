/*
 * Hands the engine's runner the command line and the game's registration function.
 */
#include "game/RegisterGame.h"
#include "platform/app/Runner.h"

int main(int argc, char** argv)
{
    return engine::RunMain(argc, argv, game::RegisterGame);
}
