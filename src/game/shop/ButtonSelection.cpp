/*
 * Swaps a tab's sprite key and label colour between two configured sets. It keeps no selected
 * flag, so the caller must tell each tab when its state changes, including the one that loses the
 * selection.
 */
#include "game/shop/ButtonSelection.h"

#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void ButtonSelection::SetSelected(bool isSelect)
{
    // Picture and label are checked separately, so a tab may have just one.
    if (Selection)
        Selection->Sprite = isSelect ? Selected : NoSelected;
    if (TextCC)
        TextCC->Color = isSelect ? SelectedColor : NotSelectedColor;
}

void ButtonSelection::Register(engine::Registry& registry)
{
    registry.Component<ButtonSelection>("ButtonSelection")
        .Field("Selection", &ButtonSelection::Selection)
        .Field("Selected", &ButtonSelection::Selected)
        .Field("NoSelected", &ButtonSelection::NoSelected)
        .Field("SelectedColor", &ButtonSelection::SelectedColor)
        .Field("NotSelectedColor", &ButtonSelection::NotSelectedColor)
        .Field("TextCC", &ButtonSelection::TextCC)
        .Method("SetSelected", &ButtonSelection::SetSelected);
}

}
