/*
 * Describes the interface components to the registry by name: their enums, fields and callable
 * methods. Enums come first, then layout and drawing components, then controls and scrolling, with
 * each base registered before the types that inherit from it. The strings are the names the
 * registry is given, so renaming a member in code does not rename its entry here. State that the
 * components work out while running is left out.
 */
#include "platform/ui/RegisterUi.h"

#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {

void RegisterUi(Registry& registry)
{
    // Only names are passed, with no values beside them, so keep each list in the order of the
    // enum's declaration.
    registry.Enum<ImageMode>({"Simple", "Sliced", "Filled"});
    registry.Enum<FillMethod>({"Horizontal", "Vertical", "Radial360"});
    registry.Enum<TextAnchor>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                               "LowerLeft", "LowerCenter", "LowerRight"});
    registry.Enum<InputContent>({"Standard", "IntegerNumber", "DecimalNumber"});
    registry.Enum<ScrollMovement>({"Unrestricted", "Elastic", "Clamped"});

    // The computed size and the last applied positions are not registered; Sync rebuilds them from
    // these five fields.
    registry.Component<RectTransform>("RectTransform")
        .Field("AnchorMin", &RectTransform::AnchorMin)
        .Field("AnchorMax", &RectTransform::AnchorMax)
        .Field("Pivot", &RectTransform::Pivot)
        .Field("AnchoredPosition", &RectTransform::AnchoredPosition)
        .Field("SizeDelta", &RectTransform::SizeDelta);
    // MatchWidthOrHeight is stored as given and limited to 0..1 when the scale is computed.
    registry.Component<Canvas>("Canvas")
        .Field("ReferenceResolution", &Canvas::ReferenceResolution)
        .Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight)
        .Field("SortOrder", &Canvas::SortOrder)
        .Field("RaycastLayerMask", &Canvas::RaycastLayerMask);
    // Alpha is likewise limited when it is read, not when it is set.
    registry.Component<CanvasGroup>("CanvasGroup")
        .Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .Field("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);
    // It has no settings: its presence on an object is all there is to register.
    registry.Component<RectMask>("RectMask");

    // StateTint is left out because controls overwrite it with their current look.
    registry.Component<Graphic>("Graphic")
        .Field("Color", &Graphic::Color)
        .Field("RaycastTarget", &Graphic::RaycastTarget);
    // Color and RaycastTarget come through Inherits, so they are not repeated here or for Text.
    registry.Component<Image>("Image")
        .Inherits<Graphic>()
        .Field("Sprite", &Image::Sprite)
        .Field("DrawMode", &Image::DrawMode)
        .Field("Fill", &Image::Fill)
        .Field("FillOrigin", &Image::FillOrigin)
        .Field("FillAmount", &Image::FillAmount)
        .Field("FillClockwise", &Image::FillClockwise)
        .Field("PreserveAspect", &Image::PreserveAspect);
    registry.Component<Text>("Text")
        .Inherits<Graphic>()
        .Field("Value", &Text::Value)
        .Field("Font", &Text::Font)
        .Field("FontSize", &Text::FontSize)
        .Field("Alignment", &Text::Alignment)
        .Method("SetText", &Text::SetText);

    // The settings shared by Button, Toggle and InputField are registered once here.
    registry.Component<Selectable>("Selectable")
        .Field("Interactable", &Selectable::Interactable)
        .Field("TargetGraphic", &Selectable::TargetGraphic)
        .Field("NormalColor", &Selectable::NormalColor)
        .Field("PressedColor", &Selectable::PressedColor)
        .Field("DisabledColor", &Selectable::DisabledColor)
        .Method("SetInteractable", &Selectable::SetInteractable);
    // Press takes no arguments, unlike OnPointerClick, so it can be called without pointer data.
    registry.Component<Button>("Button")
        .Inherits<Selectable>()
        .Field("OnClick", &Button::OnClick)
        .Method("Press", &Button::Press);
    registry.Component<Toggle>("Toggle")
        .Inherits<Selectable>()
        .Field("IsOn", &Toggle::IsOn)
        .Field("CheckMark", &Toggle::CheckMark)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
    // A Value set before Start is filtered there. One written later through the field skips the
    // filter, the label and ValueChanged, which SetText would handle. Of the three events only
    // OnSubmit, a SceneEvent, is registered; ValueChanged and EndEdit are for code to subscribe
    // to.
    registry.Component<InputField>("InputField")
        .Inherits<Selectable>()
        .Field("Value", &InputField::Value)
        .Field("TextComponent", &InputField::TextComponent)
        .Field("Placeholder", &InputField::Placeholder)
        .Field("ContentType", &InputField::ContentType)
        .Field("CharacterLimit", &InputField::CharacterLimit)
        .Field("OnSubmit", &InputField::OnSubmit)
        .Method("Focus", &InputField::Focus)
        .Method("Submit", &InputField::Submit);

    // Registered without a base, so the Selectable settings are not offered for it.
    registry.Component<Scrollbar>("Scrollbar")
        .Field("Value", &Scrollbar::Value)
        .Field("Size", &Scrollbar::Size)
        .Method("SetValue", &Scrollbar::SetValue);
    // Velocity is left out as running state. Only the horizontal position has a setter here,
    // taking a single number, and only a horizontal scrollbar can be named, though Vertical
    // scrolling can be switched on.
    registry.Component<ScrollRect>("ScrollRect")
        .Field("Content", &ScrollRect::Content)
        .Field("Viewport", &ScrollRect::Viewport)
        .Field("Horizontal", &ScrollRect::Horizontal)
        .Field("Vertical", &ScrollRect::Vertical)
        .Field("MovementType", &ScrollRect::MovementType)
        .Field("Elasticity", &ScrollRect::Elasticity)
        .Field("Inertia", &ScrollRect::Inertia)
        .Field("DecelerationRate", &ScrollRect::DecelerationRate)
        .Field("HorizontalScrollbar", &ScrollRect::HorizontalScrollbar)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

}
