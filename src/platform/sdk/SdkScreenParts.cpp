/*
 * Assembles the objects that the SDK's screens are made of: a root with canvas and backdrop, then
 * labels and buttons parented below it. Both element builders place their object through
 * PlaceSdkElement, and a button gets its caption from AddSdkLabel.
 */
#include "platform/sdk/SdkScreenParts.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

GameObject& CreateSdkScreenRoot(Engine& engine, const std::string& name)
{
    GameObject& root = engine.CreateObject(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SortOrder = kSdkScreenSortOrder;
    root.AddComponent<Image>().Color = {0.05f, 0.05f, 0.08f, 0.96f};
    engine.DontDestroyOnLoad(root);
    return root;
}

// Adds the RectTransform itself, so it is meant for an object that has none yet.
RectTransform& PlaceSdkElement(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size)
{
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.AnchorMin = anchorMin;
    rect.AnchorMax = anchorMax;
    rect.AnchoredPosition = position;
    rect.SizeDelta = size;
    return rect;
}

Text& AddSdkLabel(Engine& engine, Transform& parent, const std::string& name, const std::string& value, float size, glm::vec2 position)
{
    GameObject& object = engine.CreateObject(name, &parent);
    // The anchors span the parent's width, so -80 makes the label 80 units narrower than its
    // parent: 440 inside a 520-wide button. The height follows the font, 126 for size 84.
    PlaceSdkElement(object, {0.0f, 0.5f}, {1.0f, 0.5f}, position, {-80.0f, size * 1.5f});
    Text& text = object.AddComponent<Text>();
    text.Value = value;
    text.FontSize = size;
    // Text takes no taps, so a caption does not block the button beneath it.
    text.RaycastTarget = false;
    return text;
}

GameObject& AddSdkButton(Engine& engine, Transform& parent, const std::string& name, const std::string& label, glm::vec2 position)
{
    GameObject& button = engine.CreateObject(name, &parent);
    PlaceSdkElement(button, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {520.0f, 150.0f});
    button.AddComponent<Image>().Color = {1.0f, 1.0f, 1.0f, 1.0f};
    button.AddComponent<Button>();
    AddSdkLabel(engine, button.GetTransform(), "Label", label, 64.0f, {0.0f, 0.0f}).Color = {0.1f, 0.1f, 0.1f, 1.0f};
    return button;
}

}
