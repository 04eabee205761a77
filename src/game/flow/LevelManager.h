#pragma once
#include <memory>
#include <string>

#include "platform/assets/AsyncLoader.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class ReadContext;
}

namespace game {

class LevelNameDataAB;

// Turns the saved level into a template key, loads the template in the background, creates it
// and announces it through OnLoaded. Lives for the whole process: a restart of the same level
// creates the held template again without loading it.
class LevelManager : public engine::Component {
public:
    static LevelManager* Instance();

    bool AutoInit = false;
    bool InitNeededLevel = false;
    int neededLevel = 0;
    int CountLevel = 30;
    engine::SceneEvent OnLoaded;
    engine::Ref<engine::GameObject> Splash;
    engine::Ref<LevelNameDataAB> AbNameData;

    void Awake() override;

    void Init();
    std::string GetLoadingLevelKey() const;
    void InstanciateObject(const engine::LoadedTemplate& loaded);
    void SetLoaded();
    void EnableSplashEarlier();
    // The key loaded last ("-10" before the first load).
    const std::string& LoadedKey() const { return OldLoadedLevel_; }

    // The content check: every level the count plays has its file, and no shipped level lies past the count.
    static void CheckLevelFiles(const LevelManager& loader, engine::ReadContext& context);

    static void Register(engine::Registry& registry);

private:
    void Created();
    int LevelNumber() const;
    void Load(const std::string& key);
    engine::Sequence WaitUntilFinish(engine::LoadHandle handle, std::string key);
    std::string FallbackKey(const std::string& failed) const;
    void ShowSplash(bool visible);

    std::shared_ptr<engine::LoadedTemplate> curentObj_;
    std::string OldLoadedLevel_ = "-10";
    // The key being loaded now (empty when no load is under way) and the level it last created.
    std::string loadingKey_;
    engine::Ref<engine::GameObject> level_;
    bool waitingForRemote_ = false;
    std::uint64_t remoteListener_ = 0;
};

}
