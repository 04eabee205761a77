// A template or level file: any bytes give content errors or a tree, never a crash.
#include "FuzzSupport.h"
#include "game/RegisterGame.h"
#include "platform/app/RegisterPlatform.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// Each input is parsed as JSON and, if well formed, instantiated as a template; whatever was built
// is destroyed before the frame is stepped, as the engine is shared with the inputs that follow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and kept for the whole process, so types are registered and content
    // is loaded once.
    static engine::Engine* engine = [] {
        auto* created = new engine::Engine();
        engine::RegisterPlatform(created->GetRegistry());
        game::RegisterGame(created->GetRegistry());
        created->AddSystem(std::make_unique<engine::AssetDatabase>(*created, POPSHOT_CONTENT_DIR));
        std::vector<engine::ContentError> ignored;
        engine::Assets().LoadLayers(ignored);
        return created;
    }();
    // The last argument turns exceptions off: malformed text comes back as a discarded value.
    const nlohmann::json node = nlohmann::json::parse(data, data + size, nullptr, false);
    if (node.is_discarded())
        return 0;
    engine::LogCapture quiet;
    std::vector<engine::ContentError> errors;
    if (engine::GameObject* built = engine::Assets().Instantiate(node, "templates/Fuzz.json", nullptr, &errors))
        engine->Destroy(*built);
    engine->Step(16'667);
    return 0;
}
