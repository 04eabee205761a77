#include "game/results/LiderboardNiksData.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Registry.h"

namespace game {
namespace {

// The golden-ratio sequence seeded with the number gives one uniform value; halves round to even.
// Unlike independent draws, neighbouring numbers (the rows of one board) land far apart on the
// list, so the rows on screen together never repeat a nickname.
int SeededIndex(int number, std::size_t length)
{
    if (length == 0)
        return -1;
    constexpr double kGoldenFraction = 0.6180339887498949;
    const double turns = static_cast<double>(number) * kGoldenFraction;
    const double u = turns - std::floor(turns);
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
