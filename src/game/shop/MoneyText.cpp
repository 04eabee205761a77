/*
 * Keeps a label equal to the shown coin count by subscribing to the coin notice on waking.
 */
#include "game/shop/MoneyText.h"

#include <string>

#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void MoneyText::Awake()
{
    if (!text)
        text = GetComponent<engine::Text>();
    // The notice's value is not used: the label always reads the store.
    GamePrefs::OnCoinsRefresgEvent().Add(*this, [this](int) { Refresh(); });
}

// Fills the label once at the start, so it is right before the first coin change arrives.
void MoneyText::Start() { Refresh(); }

void MoneyText::Refresh()
{
    if (text)
        text->SetText(std::to_string(GamePrefs::GetShownCoins()));
}

void MoneyText::Register(engine::Registry& registry)
{
    registry.Component<MoneyText>("MoneyText").Field("text", &MoneyText::text).Method("Refresh", &MoneyText::Refresh);
}

}
