/*
 * Compares the saved balance with MoneyCost and switches between two button objects and their
 * labels. The comparison runs on enabling and on a RefreshData call, so code that changes
 * MoneyCost or the balance while the button is showing has to call it again.
 */
#include "game/shop/ButonNoMoneySwither.h"

#include <limits>

#include "game/persistence/GamePrefs.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void ButonNoMoneySwither::OnEnable() { RefreshData(); }

void ButonNoMoneySwither::RefreshData()
{
    // A balance equal to the cost is enough: 1000 coins cover a cost of 1000.
    const bool enough = GamePrefs::GetCoins() >= MoneyCost;
    if (NormalButton)
        NormalButton->SetActive(enough);
    if (NoMoneyButton)
        NoMoneyButton->SetActive(!enough);
    // The largest integer is what PriceData::PriceAt returns when no price is left, so it stands
    // for "nothing to buy" and is not printed as a number.
    const std::string label = MoneyCost == std::numeric_limits<int>::max() ? AllUnlockedText : std::to_string(MoneyCost);
    for (const engine::Ref<engine::Text>& text : {PriceNormalTxt, PriceNoMoneyTxt})
        if (text)
            text->SetText(label);
}

void ButonNoMoneySwither::Register(engine::Registry& registry)
{
    registry.Component<ButonNoMoneySwither>("ButonNoMoneySwither")
        .Field("NormalButton", &ButonNoMoneySwither::NormalButton)
        .Field("NoMoneyButton", &ButonNoMoneySwither::NoMoneyButton)
        .Field("PriceNormalTxt", &ButonNoMoneySwither::PriceNormalTxt)
        .Field("PriceNoMoneyTxt", &ButonNoMoneySwither::PriceNoMoneyTxt)
        .Field("MoneyCost", &ButonNoMoneySwither::MoneyCost)
        .Field("AllUnlockedText", &ButonNoMoneySwither::AllUnlockedText)
        .Method("RefreshData", &ButonNoMoneySwither::RefreshData);
}

}
