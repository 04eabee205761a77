#include "platform/sdk/AdvertScreen.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Above every screen of the game.
constexpr int kAdvertSortOrder = 1000;

RectTransform& Element(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size)
{
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.AnchorMin = anchorMin;
    rect.AnchorMax = anchorMax;
    rect.AnchoredPosition = position;
    rect.SizeDelta = size;
    return rect;
}

Text& Label(Engine& engine, Transform& parent, const std::string& name, const std::string& value, float size, glm::vec2 position)
{
    GameObject& object = engine.CreateObject(name, &parent);
    Element(object, {0.0f, 0.5f}, {1.0f, 0.5f}, position, {-80.0f, size * 1.5f});
    Text& text = object.AddComponent<Text>();
    text.Value = value;
    text.FontSize = size;
    text.RaycastTarget = false;
    return text;
}

}

AdvertScreen& AdvertScreen::Create(Engine& engine, const std::string& placement)
{
    GameObject& root = engine.CreateObject("AdvertScreen");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SortOrder = kAdvertSortOrder;
    // The backdrop stops every tap from reaching the game below.
    root.AddComponent<Image>().Color = {0.05f, 0.05f, 0.08f, 0.96f};
    engine.DontDestroyOnLoad(root);
    AdvertScreen& screen = root.AddComponent<AdvertScreen>();

    Transform& parent = root.GetTransform();
    // What a player reads; the placement is only a small caption for testers.
    Label(engine, parent, "Title", "A SHORT BREAK", 96.0f, {0.0f, 300.0f});
    Label(engine, parent, "Message", "The game goes on in a moment", 52.0f, {0.0f, 180.0f});
    Label(engine, parent, "Placement", placement, 30.0f, {0.0f, -820.0f}).Color = {1.0f, 1.0f, 1.0f, 0.45f};
    screen.Countdown = &Label(engine, parent, "Countdown", "", 72.0f, {0.0f, 0.0f});

    GameObject& close = engine.CreateObject("Close", &parent);
    Element(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -300.0f}, {420.0f, 150.0f});
    close.AddComponent<Image>().Color = {1.0f, 1.0f, 1.0f, 1.0f};
    screen.CloseButton = &close.AddComponent<Button>();
    Label(engine, close.GetTransform(), "Label", "CLOSE", 64.0f, {0.0f, 0.0f}).Color = {0.1f, 0.1f, 0.1f, 1.0f};
    return screen;
}

void AdvertScreen::Start()
{
    if (CloseButton)
        CloseButton->OnClick.AddListener(*this, [] {
            if (LocalSdk* sdk = LocalSdk::Current())
                sdk->CloseAdvert();
        });
    Update();
}

void AdvertScreen::Update()
{
    const LocalSdk* sdk = LocalSdk::Current();
    if (!Countdown || !sdk)
        return;
    const float left = sdk->AdvertSecondsLeft();
    Countdown->Value = left > 0.0f ? std::to_string(static_cast<int>(std::ceil(left))) : "DONE";
}

void RegisterSdk(Registry& registry)
{
    registry.Component<AdvertScreen>("AdvertScreen").Field("Countdown", &AdvertScreen::Countdown).Field("CloseButton", &AdvertScreen::CloseButton);
}

}
