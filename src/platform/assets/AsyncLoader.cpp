/*
 * Resolves a template key to its file on the calling thread, parses the file and what it nests
 * through std::async, and keeps the request until its due frame. LateFrame then collects the
 * result and gives the nested files to the asset database's cache. Only after that does Take hand
 * out the template, which Instantiate can build repeatedly until Release drops its tree. Workers
 * get copies of the paths, so requests_ is used without a lock.
 */
#include "platform/assets/AsyncLoader.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"

namespace engine {

LoadedTemplate::LoadedTemplate(std::string key, std::string file, std::shared_ptr<const nlohmann::json> node)
    : key_(std::move(key)), file_(std::move(file)), node_(std::move(node))
{
}

AsyncLoader::AsyncLoader(Engine& engine, std::filesystem::path contentRoot) : engine_(engine), root_(std::move(contentRoot)) {}

AsyncLoader::~AsyncLoader()
{
    // LateFrame's get() leaves a future invalid, so only parses not yet collected are waited for.
    for (auto& [handle, request] : requests_)
        if (request.work.valid())
            request.work.wait();
}

AsyncLoader& AsyncLoader::Current()
{
    AsyncLoader* loader = Engine::Current().GetSystem<AsyncLoader>();
    if (!loader)
        throw std::logic_error("the engine has no template loader");
    return *loader;
}

bool AsyncLoader::Exists() { return Engine::HasCurrent() && Engine::Current().GetSystem<AsyncLoader>(); }

LoadHandle AsyncLoader::Load(const std::string& key)
{
    // Handles count up from 1, so a default handle of 0 matches no early request.
    const LoadHandle handle = ++lastHandle_;
    Request& request = requests_[handle];
    request.key = key;
    // Requested in frame 10, a template is due at the end of frame 13, or of frame 10 itself when
    // handing over when ready.
    request.dueFrame = engine_.GetClock().frameCount + (handOverWhenReady_ ? 0 : kHandOverFrames);
    AssetDatabase* assets = engine_.GetSystem<AssetDatabase>();
    request.file = assets ? assets->TemplateFile(key) : std::string();
    // The request stays without work, so LateFrame logs this error and marks it done on the due
    // frame, as with a failed parse.
    if (request.file.empty()) {
        request.result.error = "no template '" + key + "'";
        return handle;
    }
    const std::filesystem::path path = root_ / (request.file + ".json");
    const std::string file = request.file + ".json";
    // The worker touches nothing but the file and its own result.
    request.work = std::async(kContentParseLaunch, [root = root_, path, file]() -> Parsed {
        std::string error;
        std::shared_ptr<const nlohmann::json> node = AssetDatabase::ParseFile(path, error);
        // The file goes in front of the reason, as in "levels/Level1.json: missing file".
        Parsed parsed{node, node ? std::string() : file + ": " + error, {}};
        if (node)
            AssetDatabase::ParseNested(root, *node, parsed.nested);
        return parsed;
    });
    return handle;
}

void AsyncLoader::LateFrame()
{
    const std::int64_t frame = engine_.GetClock().frameCount;
    for (auto& [handle, request] : requests_) {
        if (request.done || frame < request.dueFrame)
            continue;
        // A parse still running is waited for (a deferred one, without threads, runs in get()).
        if (request.work.valid())
            request.result = request.work.get();
        request.done = true;
        // Nested files must be adopted here, because Take throws away the rest of the request. The
        // node itself stays in the result for Take.
        if (AssetDatabase* assets = engine_.GetSystem<AssetDatabase>())
            assets->Adopt(std::move(request.result.nested));
        if (!request.result.error.empty())
            Log::Error("loading '" + request.key + "' failed: " + request.result.error);
    }
}

// Done means LateFrame has collected the result; a worker that finished early does not count yet.
bool AsyncLoader::IsDone(LoadHandle handle) const
{
    auto found = requests_.find(handle);
    return found == requests_.end() || found->second.done;
}

std::string AsyncLoader::Error(LoadHandle handle) const
{
    auto found = requests_.find(handle);
    if (found == requests_.end())
        return "unknown load";
    return found->second.done ? found->second.result.error : std::string();
}

// The handle is forgotten on failure too, so Error must be asked first; afterwards it answers
// "unknown load".
std::shared_ptr<LoadedTemplate> AsyncLoader::Take(LoadHandle handle)
{
    auto found = requests_.find(handle);
    if (found == requests_.end() || !found->second.done)
        return nullptr;
    Request request = std::move(found->second);
    requests_.erase(found);
    if (!request.result.node)
        return nullptr;
    ++held_;
    return std::make_shared<LoadedTemplate>(request.key, request.file + ".json", std::move(request.result.node));
}

void AsyncLoader::Release(const std::shared_ptr<LoadedTemplate>& loaded)
{
    // The IsReleased check lets a second Release of the same template pass without lowering held_
    // twice.
    if (!loaded || loaded->IsReleased())
        return;
    loaded->node_.reset();
    --held_;
}

GameObject* AsyncLoader::Instantiate(const LoadedTemplate& loaded, Transform* parent)
{
    if (loaded.IsReleased()) {
        Log::Error("'" + loaded.Key() + "' was released and cannot be created again");
        return nullptr;
    }
    return AssetDatabase::Current().Instantiate(*loaded.Node(), loaded.File(), parent);
}

}
