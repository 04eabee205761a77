#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
class Transform;
}

namespace game {

class LiderBoardItems;
class LiderboardNiksData;
class MoneyGoCookyChangedScale;
class WinMultipler;

// The results leaderboard after a win: made-up rivals ranked around the player from the player's
// lifetime coins and level; the player's row slides up past a few of them while its rank and coins
// roll to their new values, then pulses and sparkles. Nothing of it is saved.
class LiderboardManager : public engine::Component {
public:
    std::vector<engine::Ref<LiderBoardItems>> Items;
    int FackeItemsNumber = 30;
    engine::Ref<LiderBoardItems> PlayerBoard;
    int StartMoney = 0;
    engine::Ref<LiderboardNiksData> Data;
    engine::Ref<engine::Transform> ParentInit;
    std::string PlayerSprite;
    std::string playerNick = "You";
    int startplayerindex = 10;
    int GoUpPosition = 4;
    engine::Ref<WinMultipler> Win;
    engine::Ref<engine::Text> MoneyCount;
    engine::Ref<MoneyGoCookyChangedScale> Money;

    void Start() override;

    void Init();
    void PLayAnimation();
    void ClickedRestart();
    void LookToFackePointAtMid(float position, float pointy);

    // The rank base of the board: far from 30,000 lifetime coins and level 1000 ranks lower.
    static int RankBase(int lifetimeCoins, int level, int randomPart);
    // Coins of made-up row i of n with the player ending at row goUp.
    static int RowCoins(int startMoney, int row, int rows, int goUp);

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Slide();
    LiderBoardItems* Row(int index) const;
    bool restarting_ = false;
};

}
