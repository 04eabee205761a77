#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/RegisterGame.h"
#include "platform/app/RegisterPlatform.h"
#include "platform/app/Runner.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/reflect/Registry.h"

namespace testing_support {

// A fresh engine with every platform and game type registered, stepped on simulated time.
class TestEngine {
public:
    explicit TestEngine(std::filesystem::path content = {})
    {
        engine::RegisterPlatform(engine.GetRegistry());
        game::RegisterGame(engine.GetRegistry());
        if (!content.empty()) {
            assets = &engine.AddSystem(std::make_unique<engine::AssetDatabase>(engine, content));
            engine.Statics<engine::Environment>().ContentDir = content;
        }
        engine::InstallPlatform(engine);
    }

    // Frames of 1/60 s, exact over time like the headless runner's.
    void Frames(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count; ++i)
            engine.Step(engine::Runner::FrameTicks(frame++));
    }
    void Seconds(double seconds) { Frames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }

    engine::Engine engine;
    engine::AssetDatabase* assets = nullptr;
    std::int64_t frame = 0;
};

inline std::filesystem::path Fixtures() { return POPSHOT_FIXTURES_DIR; }

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

}
