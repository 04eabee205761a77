/*
 * Builds the advert screen and keeps its countdown text current. Create makes the labels and the
 * button and stores the two that later code needs; Start hooks up the close button, and Update
 * asks LocalSdk for the time left. The screen keeps no time itself, and closing goes through
 * LocalSdk::CloseAdvert, which also destroys the object.
 */
#include "platform/sdk/AdvertScreen.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/SdkDialog.h"
#include "platform/sdk/SdkScreenParts.h"

namespace engine {

AdvertScreen& AdvertScreen::Create(Engine& engine, const std::string& placement)
{
    GameObject& root = CreateSdkScreenRoot(engine, "AdvertScreen");
    AdvertScreen& screen = root.AddComponent<AdvertScreen>();

    Transform& parent = root.GetTransform();
    // What a player reads; the placement is only a small caption for testers.
    AddSdkLabel(engine, parent, "Title", "A SHORT BREAK", 96.0f, {0.0f, 300.0f});
    AddSdkLabel(engine, parent, "Message", "The game goes on in a moment", 52.0f, {0.0f, 180.0f});
    AddSdkLabel(engine, parent, "Placement", placement, 30.0f, {0.0f, -820.0f}).Color = {1.0f, 1.0f, 1.0f, 0.45f};
    screen.Countdown = &AddSdkLabel(engine, parent, "Countdown", "", 72.0f, {0.0f, 0.0f});
    screen.CloseButton = AddSdkButton(engine, parent, "Close", "CLOSE", {0.0f, -300.0f}).GetComponent<Button>();
    return screen;
}

void AdvertScreen::Start()
{
    if (CloseButton)
        CloseButton->OnClick.AddListener(*this, [] {
            // Looked up at click time, so a click without a running SDK does nothing.
            if (LocalSdk* sdk = LocalSdk::Current())
                sdk->CloseAdvert();
        });
    // Fills the empty label at once.
    Update();
}

void AdvertScreen::Update()
{
    const LocalSdk* sdk = LocalSdk::Current();
    if (!Countdown || !sdk)
        return;
    const float left = sdk->AdvertSecondsLeft();
    // Rounds up: 4.2 s left shows "5", 0.3 shows "1", and zero shows "DONE".
    Countdown->Value = left > 0.0f ? std::to_string(static_cast<int>(std::ceil(left))) : "DONE";
}

void RegisterSdk(Registry& registry)
{
    registry.Component<SdkDialog>("SdkDialog");
    registry.Component<AdvertScreen>("AdvertScreen").Field("Countdown", &AdvertScreen::Countdown).Field("CloseButton", &AdvertScreen::CloseButton);
}

}
