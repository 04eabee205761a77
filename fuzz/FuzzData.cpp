// A data asset file (price lists, layouts, animators, schemes): any bytes load as an asset or give
// content errors, never a crash. It sits in a content folder whose other files are the shipped ones,
// so the assets and templates it names can load too.
#include "FuzzSupport.h"
#include "game/RegisterGame.h"
#include "platform/app/RegisterPlatform.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// The scratch content folder: the shipped folders linked in, the fuzzed file beside them.
const std::filesystem::path& FuzzContent()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = fuzzing::ScratchFolder() / "content";
        const std::filesystem::path shipped = POPSHOT_CONTENT_DIR;
        std::filesystem::create_directories(root / "data");
        for (const char* linked : {"templates", "levels", "fills", "icons", "layers.json"})
            std::filesystem::create_symlink(shipped / linked, root / linked);
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "data"))
            std::filesystem::create_symlink(entry.path(), root / "data" / entry.path().filename());
        return root;
    }();
    return folder;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteFile(FuzzContent() / "data" / "Fuzz.json", data, size);
    engine::LogCapture quiet;
    // Registering every type takes far longer than a load: one engine serves every input.
    static engine::Engine* engine = [] {
        auto* created = new engine::Engine();
        engine::RegisterPlatform(created->GetRegistry());
        game::RegisterGame(created->GetRegistry());
        created->AddSystem(std::make_unique<engine::AssetDatabase>(*created, FuzzContent()));
        return created;
    }();
    // A database of its own per input, so nothing the last input loaded is cached.
    engine::AssetDatabase assets(*engine, FuzzContent());
    std::string error;
    assets.LoadDataAsset("Fuzz", typeid(engine::DataAsset), error);
    return 0;
}
