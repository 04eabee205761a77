/*
 * Carries a level from loaded to won or lost. LevelManager's OnLoaded starts a wait that tests
 * isStart() frame by frame, and the first accepted press runs PlayGame(), which sets off the
 * mover, the screens and the listeners. Win() and Lose() share the wasSeted_ latch, so the first
 * of them settles the level and later calls do nothing until Revived() opens it again. Nothing
 * here clears started_, so a revival needs no new tap.
 */
#include "game/flow/GameManager.h"

#include "game/Instance.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/route/MovingController.h"
#include "game/services/ClickInvoke.h"
#include "game/services/RateUsSettings.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "game/shooting/MouseOverUILayerObject.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessClock.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

// Presses in this band at the top of the screen never start a level, whatever the screen size.
constexpr float kTopBandPixels = 300.0f;
constexpr int kGameFrameRate = 60;

// Held in engine statics, so code can subscribe without a GameManager at hand.
struct GameManagerStatics {
    engine::Notification<> GameWasStarted;
};

}

GameManager* GameManager::Instance() { return InstanceOf<GameManager>(); }

engine::Notification<>& GameManager::GameWasStarted() { return engine::Statics<GameManagerStatics>().GameWasStarted; }

// A phone must not dim and lock while the player aims.
void GameManager::Awake()
{
    SetInstance(this);
    engine::Application& application = engine::Application::Current();
    application.ScreenSleepAllowed = false;
    application.TargetFrameRate = kGameFrameRate;
}

void GameManager::Start()
{
    wasSeted_ = false;
    // True already while the level waits for its tap; HasStarted() tells whether the ride has
    // begun.
    IsPlaying = true;
    SyringeSkinSetter::LevelIsComplited();
    // LevelManager::Created() drops every OnLoaded listener and runs during Awake, so a
    // subscription made in this class's Awake could be lost.
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.AddListener(*this, [this] { StartGameWaithing(); });
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->LevelStarted();
    if (TestMode)
        Invoke("InvokeLoadedTest", 1.0f);
}

// Raises the loader's own event instead of calling StartGameWaithing(), so its other listeners
// hear it too. Without a LevelManager nothing happens.
void GameManager::InvokeLoadedTest()
{
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLoaded.Invoke();
}

// One wait per level: a repeated loaded notice must not restart the ride from the start platform.
void GameManager::StartGameWaithing()
{
    if (started_ || IsWaitingForTap())
        return;
    engine::Log::Info("waiting for the first tap");
    engine::ProcessClock::MarkFirstPlayableFrame();
    waiting_ = StartSequence(waitForTap());
}

// Looks at the input once per frame, at the frame's end, until a press qualifies.
engine::Sequence GameManager::waitForTap()
{
    while (!isStart())
        co_await engine::EndOfFrame();
    PlayGame();
}

// A held press counts only if no touch began or ended over the interface this frame, the pointer
// is over no interface element, and it lies below the top band. Otherwise pressing a button would
// also start the ride.
bool GameManager::isStart() const
{
    engine::UiSystem* ui = engine::UiSystem::Current();
    const auto overInterface = [ui](int fingerId) { return ui && ui->IsPointerOverElement(fingerId); };
    bool begunOverInterface = false;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // Noted rather than returned at once, so the loop still looks at the remaining touches;
        // the frame is refused after it.
        if (touch.Phase == engine::TouchPhase::Began && overInterface(touch.FingerId))
            begunOverInterface = true;
        if (touch.Phase == engine::TouchPhase::Ended && overInterface(touch.FingerId))
            return false;
    }
    if (begunOverInterface)
        return false;
    if ((ui && ui->IsPointerOverElement()) || MouseOverUILayerObject::IsPointerOverUIObject())
        return false;
    if (!engine::Input::GetMouseButton(0))
        return false;
    // The height is measured up from the bottom, so the difference is the distance from the top
    // edge. On a screen 1920 high, a press at 1700 is 220 from the top and refused, while one at
    // 1000 is 920 away and accepted.
    return engine::Input::ScreenSize().y - engine::Input::MousePosition().y > kTopBandPixels;
}

void GameManager::PlayGame()
{
    // Set before the listeners run, so an OnLoaded raised from one of them cannot begin a second
    // wait.
    started_ = true;
    engine::Log::Info("playing");
    if (MovingController* mover = MovingController::Instance())
        mover->SetStartGame();
    if (UIManager* screens = UIManager::Instance())
        screens->PlayGame();
    OnGameStarted.Invoke();
    GameWasStarted().Raise();
}

void GameManager::Win()
{
    if (wasSeted_)
        return;
    wasSeted_ = true;
    won_ = true;
    IsPlaying = false;
    // Sits behind the latch, so repeated Win() calls move the saved level on by one only.
    GamePrefs::SetCurrentLevel(GamePrefs::GetCurrentLevel() + 1);
    const auto showWin = [] {
        if (UIManager* screens = UIManager::Instance())
            screens->Win();
    };
    RateUsSettings* rateUs = RateUsSettings::Instance();
    // When CeckToShow() returns true, the win screen is left to the callback handed to it;
    // otherwise it is shown right here.
    if (!rateUs || !rateUs->CeckToShow(showWin))
        showWin();
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->LevelPassed();
    SyringeSkinSetter::LevelIsComplited();
    engine::Log::Info("level won");
}

void GameManager::Lose()
{
    if (wasSeted_)
        return;
    wasSeted_ = true;
    IsPlaying = false;
    if (UIManager* screens = UIManager::Instance())
        screens->Lose();
    OnLose.Invoke();
    if (ClickInvoke* analytics = ClickInvoke::Instance()) {
        const MovingController* mover = MovingController::Instance();
        // Reports how far along the route the player got, or 0 without a mover.
        analytics->LevelFilled(mover ? mover->RoutePosition() : 0.0f);
    }
    SyringeSkinSetter::LevelIsComplited();
    engine::Log::Info("level lost");
}

// Reopens the latch so the level can be won or lost again, and reports another level start. It
// calls the screens' PlayGame(), not this class's, so the mover is not started again and
// OnGameStarted is not raised twice.
void GameManager::Revived()
{
    if (ClickInvoke* analytics = ClickInvoke::Instance())
        analytics->LevelStarted();
    wasSeted_ = false;
    IsPlaying = true;
    if (UIManager* screens = UIManager::Instance())
        screens->PlayGame();
}

void GameManager::Register(engine::Registry& registry)
{
    registry.Component<GameManager>("GameManager")
        .Field("OnLose", &GameManager::OnLose)
        .Field("OnGameStarted", &GameManager::OnGameStarted)
        .Field("TestMode", &GameManager::TestMode)
        .Method("InvokeLoadedTest", &GameManager::InvokeLoadedTest)
        .Method("StartGameWaithing", &GameManager::StartGameWaithing)
        .Method("PlayGame", &GameManager::PlayGame)
        .Method("Win", &GameManager::Win)
        .Method("Lose", &GameManager::Lose)
        .Method("Revived", &GameManager::Revived);
}

}
