#include "game/qa/TestingUIInstancer.h"

#include "game/Instance.h"
#include "game/qa/FpsCounter.h"
#include "game/qa/TestingUIHelpper.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {
constexpr float kQaCornerShare = 0.75f;

// The settings gear lives in that corner: a player opening the settings a few times must not find
// the QA menu, so releases on a button are the button's.
bool OnAButton(glm::vec2 at)
{
    engine::UiSystem* ui = engine::UiSystem::Current();
    engine::GameObject* element = ui ? ui->ElementAt(at) : nullptr;
    return element && element->GetComponentInParent<engine::Selectable>();
}

}

TestingUIInstancer* TestingUIInstancer::Instance() { return InstanceOf<TestingUIInstancer>(); }

void TestingUIInstancer::Awake() { SetInstance(this); }

// The counter wanted before a reload comes back in the new scene.
void TestingUIInstancer::Start() { CeckFps(); }

void TestingUIInstancer::FixedUpdate()
{
    if (engine::Input::GetMouseButton(0)) {
        WasPresed = true;
        return;
    }
    if (!WasPresed)
        return;
    WasPresed = false;
    const glm::vec2 at = engine::Input::MousePosition();
    const glm::vec2 screen = engine::Input::ScreenSize();
    if (at.y > kQaCornerShare * screen.y && at.x > kQaCornerShare * screen.x && !OnAButton(at))
        Presed();
}

// The menu freezes the game, so the key is read every frame, not every physics step.
void TestingUIInstancer::Update()
{
    if (engine::Input::GetKeyDown(engine::Key::QaMenu))
        InitUI();
}

void TestingUIInstancer::Presed()
{
    engine::Log::Error("Presed");
    if (++CurentPresed <= PresedThreshold)
        return;
    CurentPresed = 0;
    InitUI();
}

// One menu at a time: a second one would freeze the game again behind the first.
void TestingUIInstancer::InitUI()
{
    if (GetEngine().FindComponent<TestingUIHelpper>() || UIPrefab.Empty())
        return;
    engine::Assets().Instantiate(UIPrefab);
}

void TestingUIInstancer::CeckFps()
{
    FpsCounter* counter = GetEngine().FindComponent<FpsCounter>();
    if (TestingUIHelpper::FPSState() && !counter && !FpsPrefab.Empty())
        engine::Assets().Instantiate(FpsPrefab);
    else if (!TestingUIHelpper::FPSState() && counter)
        GetEngine().Destroy(counter->Object());
}

void TestingUIInstancer::Register(engine::Registry& registry)
{
    registry.Component<TestingUIInstancer>("TestingUIInstancer")
        .Field("UIPrefab", &TestingUIInstancer::UIPrefab)
        .Field("FpsPrefab", &TestingUIInstancer::FpsPrefab)
        .Field("PresedThreshold", &TestingUIInstancer::PresedThreshold)
        .Method("Presed", &TestingUIInstancer::Presed)
        .Method("InitUI", &TestingUIInstancer::InitUI)
        .Method("CeckFps", &TestingUIInstancer::CeckFps);
}

}
