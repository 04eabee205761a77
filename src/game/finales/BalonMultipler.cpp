/*
 * Scales both the label and the payment by Multipler, while the inherited Dead still passes the
 * plain BaseCoins to AddMoney: 5 coins at 2 show and pay 10.
 */
#include "game/finales/BalonMultipler.h"

#include <string>

#include "game/flow/InGameMoneyHelper.h"
#include "platform/reflect/Registry.h"
#include "platform/render/WorldText.h"

namespace game {

void BalonMultipler::Set()
{
    if (text)
        text->Text = "+" + std::to_string(BaseCoins * Multipler);
}

void BalonMultipler::AddMoney(int sum) { InGameMoneyHelper::IncreseMoneySimple(sum * Multipler); }

void BalonMultipler::Register(engine::Registry& registry)
{
    registry.Component<BalonMultipler>("BalonMultipler")
        .Inherits<BallonBase>()
        .Field("Multipler", &BalonMultipler::Multipler);
}

}
