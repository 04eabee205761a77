#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class Registry;
class Text;
}

namespace game {

// One row of the results leaderboard: rank, flag, nickname and coins.
class LiderBoardItems : public engine::Component {
public:
    int Ranking = 0;
    int Money = 0;
    std::string Flag;
    std::string Nikname;
    engine::Ref<engine::Text> RangText;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Text> NiknameText;
    engine::Ref<engine::Image> img;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Set(int rang, int money, const std::string& flag, const std::string& Nik);
    // Leaves Ranking as it is.
    void Set(int money, const std::string& flag, const std::string& Nik);
    void UpdateData();
    void SetRank(int value);
    void SetCoin(int value);
    void PlayParticles();

    // 1000 and below as they are; above, thousands, a comma and three digits (1,005).
    static std::string ConvertRanking(int startNumber);

    static void Register(engine::Registry& registry);
};

}
