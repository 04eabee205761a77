#include "game/results/LiderboardNiksData.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/reflect/Registry.h"

namespace game {
namespace {

// A generator seeded with the number gives one uniform value; halves round to even.
int SeededIndex(int number, std::size_t length)
{
    if (length == 0)
        return -1;
    std::mt19937 generator(static_cast<std::uint32_t>(number));
    const double u = std::generate_canonical<double, 32>(generator);
    const double scaled = std::nearbyint(u * static_cast<double>(length));
    return std::clamp(static_cast<int>(scaled), 0, static_cast<int>(length) - 1);
}

}

std::string LiderboardNiksData::GetNick(int number) const
{
    const int index = GetIndexOfNik(number);
    return index < 0 ? std::string("Player") : NikNames[static_cast<std::size_t>(index)];
}

std::string LiderboardNiksData::Getflag(int number) const
{
    const int index = GetIndexOfSprite(number);
    return index < 0 ? std::string() : Sprites[static_cast<std::size_t>(index)];
}

int LiderboardNiksData::GetIndexOfNik(int number) const { return SeededIndex(number, NikNames.size()); }

int LiderboardNiksData::GetIndexOfSprite(int number) const { return SeededIndex(number, Sprites.size()); }

void LiderboardNiksData::Register(engine::Registry& registry)
{
    registry.Asset<LiderboardNiksData>("LiderboardNiksData")
        .Field("NikNames", &LiderboardNiksData::NikNames)
        .Field("Sprites", &LiderboardNiksData::Sprites);
}

}
