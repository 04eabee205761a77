/*
 * Draws random enemies whose difficulty lies near a requested one. GetEnemyForDificulty() sorts a
 * copy of the list, finds the index that matches the request and lets GetNeededId() scatter each
 * pick around it. The scatter works on list positions, not on difficulty values, so how far a pick
 * strays in difficulty depends on the neighbouring records.
 */
#include "game/route/CharacterDatas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Random.h"
#include "platform/reflect/Registry.h"

namespace game {

std::vector<EnemyData> CharacterDatas::GetEnemyForDificulty(int Dificulty, int minNumber, int maxNumber) const
{
    if (EnemyList.empty())
        return {};
    // The + 1 makes maxNumber itself reachable. When minNumber is not below maxNumber, the count
    // is simply minNumber.
    const int count = minNumber < maxNumber ? engine::Random::Range(minNumber, maxNumber + 1) : minNumber;
    std::vector<EnemyData> sorted = EnemyList;
    // Sorting the copy leaves EnemyList in its authored order, and the stable sort keeps equally
    // hard records in that order too.
    std::stable_sort(sorted.begin(), sorted.end(), [](const EnemyData& a, const EnemyData& b) { return a.Dificulty < b.Dificulty; });
    const auto harder = std::find_if(sorted.begin(), sorted.end(), [Dificulty](const EnemyData& each) { return each.Dificulty > Dificulty; });
    const int above = harder == sorted.end() ? static_cast<int>(sorted.size()) - 1 : static_cast<int>(harder - sorted.begin());
    // For difficulties 1, 2, 2, 5 and a request of 2, above is 3 and mid is 2, the last record
    // that is not harder.
    const int mid = above > 0 ? above - 1 : 0;
    std::vector<EnemyData> picked;
    for (int i = 0; i < count; ++i)
        picked.push_back(sorted[static_cast<std::size_t>(GetNeededId(mid, static_cast<int>(sorted.size())))]);
    return picked;
}

int CharacterDatas::GetNeededId(int mid, int max) const
{
    const float spread = CreatedRandomDeviation * static_cast<float>(max);
    // With eight records and a deviation of 0.25 the spread is 2, so a mid of 5 lands between 3
    // and 7.
    const float moved = static_cast<float>(mid) + engine::Random::Range(-spread, spread);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const float kept = std::clamp(moved, 0.0f, static_cast<float>(std::max(max - 1, 0)));
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(kept));
}

int CharacterDatas::GetMaxSizeofDificulty() const
{
    int largest = 0;
    for (const EnemyData& each : EnemyList)
        largest = std::max(largest, each.Dificulty);
    return largest;
}

int CharacterDatas::GetMaxSizeofPriority() const
{
    return std::accumulate(EnemyList.begin(), EnemyList.end(), 0, [](int sum, const EnemyData& each) { return sum + each.Dificulty; });
}

void CharacterDatas::Register(engine::Registry& registry)
{
    registry.Record<EnemyData>("EnemyData").Field("Enemy", &EnemyData::Enemy).Field("Dificulty", &EnemyData::Dificulty);
    registry.Asset<CharacterDatas>("CharacterDatas")
        .Field("EnemyList", &CharacterDatas::EnemyList)
        .Field("CreatedRandomDeviation", &CharacterDatas::CreatedRandomDeviation);
}

}
