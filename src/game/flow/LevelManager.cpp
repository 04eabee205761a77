/*
 * Drives loading from the end of remote configuration to OnLoaded. Init() works out the wanted key
 * and compares it with loadingKey_, OldLoadedLevel_ and level_ to choose between doing nothing,
 * creating the held template again and starting a load. A load is waited out in WaitUntilFinish(),
 * which creates the level or moves on to a fallback key. SetLoaded() follows shortly after
 * creation, hides the splash and tells the listeners. CheckLevelFiles() stands apart and compares
 * the settings with the shipped content.
 */
#include "game/flow/LevelManager.h"

#include "game/Instance.h"
#include "game/flow/LevelNameDataAB.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/RemoteConfigSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/reflect/Codec.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
constexpr const char* kNothingLoaded = "-10";

std::string PlainLevelKey(int number) { return "Level" + std::to_string(number); }
}

LevelManager* LevelManager::Instance() { return InstanceOf<LevelManager>(); }

// Every scene load creates a loader; the first one lives on and takes the newcomer's place.
void LevelManager::Awake()
{
    LevelManager* living = Instance();
    if (living && living != this) {
        // The living loader repeats its setup for the new scene, and the newcomer's whole object
        // goes.
        living->Created();
        GetEngine().Destroy(Object());
        return;
    }
    Created();
}

void LevelManager::Created()
{
    // The loader outlives scenes, so listeners from the previous one must go before the new scene
    // subscribes.
    OnLoaded.RemoveAllListeners();
    SetInstance(this);
    if (AutoInit) {
        if (InitNeededLevel)
            GamePrefs::SetCurrentLevel(neededLevel);
        ShowSplash(true);
    }
    GetEngine().DontDestroyOnLoad(Object());
    // The flag keeps a second Created() from adding another listener while the first still waits.
    if (AutoInit && !waitingForRemote_) {
        waitingForRemote_ = true;
        remoteListener_ = RemoteConfigSetter::RemoteDataFinished().Add(*this, [this] { Init(); });
    }
}

void LevelManager::Init()
{
    // Unsubscribing makes one wait lead to one Init(), and a direct call to Init() ends the wait
    // as well.
    if (waitingForRemote_) {
        RemoteConfigSetter::RemoteDataFinished().Remove(remoteListener_);
        waitingForRemote_ = false;
    }
    const std::string key = GetLoadingLevelKey();
    // However often Init comes, one level stands in the scene: the right one.
    if (key == loadingKey_)
        return;
    const bool levelStands = level_ && !level_->IsDestroyed();
    if (levelStands && key == OldLoadedLevel_)
        return;
    if (engine::GameObject* stale = level_.Get())
        GetEngine().Destroy(*stale);
    level_ = nullptr;
    // With an unchanged key and a held template, only the level object is missing, as after a
    // restart, so it is created without a load.
    if (key != OldLoadedLevel_ || !curentObj_)
        Load(key);
    else
        InstanciateObject(*curentObj_);
    // Recorded when the load begins, not when it ends; loadingKey_ tells the two states apart.
    OldLoadedLevel_ = key;
}

// The saved level keeps counting up; only the template number wraps (a count below 1 counts as 1).
int LevelManager::LevelNumber() const
{
    const int count = CountLevel > 0 ? CountLevel : 1;
    const int saved = GamePrefs::GetCurrentLevel();
    // The saved level counts from 0 and templates from 1. With 30 levels, saved 0 gives 1, 29
    // gives 30 and 30 gives 1 again. Adding count before the second remainder keeps a negative
    // value in range: -1 gives 30.
    return ((saved % count) + count) % count + 1;
}

std::string LevelManager::GetLoadingLevelKey() const
{
    if (AbNameData)
        return AbNameData->GetLevelNameFromId(LevelNumber());
    return PlainLevelKey(LevelNumber());
}

void LevelManager::Load(const std::string& key)
{
    engine::Log::Info("loading level '" + key + "'");
    loadingKey_ = key;
    const engine::LoadHandle handle = engine::AsyncLoader::Current().Load(key);
    StartSequence(WaitUntilFinish(handle, key));
}

// The key is taken by value because the sequence outlives the call that passed it.
engine::Sequence LevelManager::WaitUntilFinish(engine::LoadHandle handle, std::string key)
{
    engine::AsyncLoader& loader = engine::AsyncLoader::Current();
    co_await engine::EndOfFrame();
    for (;;) {
        // Read before the wait, so one more frame passes between the load finishing and the
        // template being taken.
        const bool done = loader.IsDone(handle);
        co_await engine::EndOfFrame();
        if (done)
            break;
    }
    std::shared_ptr<engine::LoadedTemplate> loaded = loader.Take(handle);
    // A later Init asked for another level meanwhile: this one is not wanted any more.
    if (key != loadingKey_) {
        if (loaded)
            loader.Release(loaded);
        co_return;
    }
    // Cleared before any outcome is handled, so a later Init() for this key is not mistaken for a
    // load under way.
    loadingKey_.clear();
    if (!loaded) {
        // A key that cannot load must not leave the player on the splash for ever.
        const std::string fallback = FallbackKey(key);
        // With no fallback left, the marker matches no plain level key, so the next Init() tries
        // to load again.
        OldLoadedLevel_ = fallback.empty() ? kNothingLoaded : fallback;
        if (fallback.empty()) {
            engine::Log::Error("no level could be loaded");
            co_return;
        }
        engine::Log::Error("level '" + key + "' cannot be loaded; loading '" + fallback + "' instead");
        Load(fallback);
        co_return;
    }
    InstanciateObject(*loaded);
    // The earlier template is released only after its successor has loaded and been created; until
    // then it stays held.
    if (curentObj_)
        loader.Release(curentObj_);
    curentObj_ = std::move(loaded);
}

// A renamed key falls back to the plain key of the same number, which falls back to the first level.
std::string LevelManager::FallbackKey(const std::string& failed) const
{
    // For level 7 renamed to "X", the chain is "X", "Level7", "Level1", then an empty string,
    // which ends the retries.
    const std::string plain = PlainLevelKey(LevelNumber());
    if (failed != plain && failed != "Level1")
        return plain;
    return failed != "Level1" ? "Level1" : std::string();
}

void LevelManager::InstanciateObject(const engine::LoadedTemplate& loaded)
{
    engine::Log::Info("level '" + loaded.Key() + "' created");
    level_ = engine::AsyncLoader::Current().Instantiate(loaded);
    // The splash stays up for another 0.1 s, and OnLoaded waits with it.
    Invoke("SetLoaded", 0.1f);
}

void LevelManager::SetLoaded()
{
    ShowSplash(false);
    OnLoaded.Invoke();
}

void LevelManager::EnableSplashEarlier() { ShowSplash(true); }

void LevelManager::ShowSplash(bool visible)
{
    if (Splash)
        Splash->SetActive(visible);
}

void LevelManager::CheckLevelFiles(const LevelManager& loader, engine::ReadContext& context)
{
    const engine::ContentSource* content = context.Content();
    if (!content)
        return;
    // Uses the same floor of 1 as LevelNumber(), so the check covers the numbers the game can ask
    // for.
    const int count = loader.CountLevel > 0 ? loader.CountLevel : 1;
    const std::string counted = "CountLevel is " + std::to_string(count);
    context.Push("CountLevel");
    int shipped = 0;
    // Counting stops at the first gap: with Level1 to Level28 and Level30 present, shipped is 28
    // and the missing Level29 is reported.
    while (content->HasTemplate(PlainLevelKey(shipped + 1)))
        ++shipped;
    if (shipped < count)
        context.Fail(counted + " but there is no level file '" + PlainLevelKey(shipped + 1) + "': the game would fall back to Level1");
    else if (shipped > count)
        context.Fail(counted + " but " + std::to_string(shipped) + " level files are shipped: " + PlainLevelKey(count + 1) +
                     (shipped > count + 1 ? " to " + PlainLevelKey(shipped) : "") + " would never be played");
    context.Pop();
    const LevelNameDataAB* names = loader.AbNameData.Get();
    if (!names)
        return;
    context.Push("AbNameData");
    // Records numbered outside 1 to count are skipped, as LevelNumber() never yields such a
    // number.
    for (const LavelDataForCategory& record : names->LevelsChangeNames)
        if (record.LevelId >= 1 && record.LevelId <= count && !content->HasTemplate(record.LevelName))
            context.Fail("level " + std::to_string(record.LevelId) + " of group \"" + record.LevelTypes + "\" is renamed to '" +
                         record.LevelName + "', which has no file");
    context.Pop();
}

void LevelManager::Register(engine::Registry& registry)
{
    registry.Component<LevelManager>("LevelManager")
        .Field("AutoInit", &LevelManager::AutoInit)
        .Field("InitNeededLevel", &LevelManager::InitNeededLevel)
        .Field("neededLevel", &LevelManager::neededLevel)
        .Field("CountLevel", &LevelManager::CountLevel)
        .Field("OnLoaded", &LevelManager::OnLoaded)
        .Field("Splash", &LevelManager::Splash)
        .Field("AbNameData", &LevelManager::AbNameData)
        .Method("Init", &LevelManager::Init)
        .Method("SetLoaded", &LevelManager::SetLoaded)
        .Method("EnableSplashEarlier", &LevelManager::EnableSplashEarlier)
        .ContentCheck(&LevelManager::CheckLevelFiles);
}

}
