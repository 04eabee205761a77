#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Engine.h"

namespace engine {

class GameObject;
class Transform;

// A template the loader has read and parsed, ready to be created in the scene any number of times.
class LoadedTemplate : public Object {
public:
    LoadedTemplate(std::string key, std::string file, std::shared_ptr<const nlohmann::json> node);

    const std::string& Key() const { return key_; }
    // The content file it came from, for messages ("levels/Level1.json").
    const std::string& File() const { return file_; }
    bool IsReleased() const { return !node_; }
    const nlohmann::json* Node() const { return node_.get(); }

private:
    friend class AsyncLoader;
    std::string key_;
    std::string file_;
    std::shared_ptr<const nlohmann::json> node_;
};

using LoadHandle = std::uint64_t;

// Loads templates by key in the background: the file is read and parsed on a worker thread and
// handed over on the main thread at the end of a frame. By default the hand-over comes exactly
// HandOverFrames frames after the request (waiting for the worker if it is late), so simulated
// runs repeat frame for frame; a window played by a person takes each template at the end of the
// frame that asked for it, waiting for the worker then (a level file parses in about a millisecond,
// and a frame spent looking again is a frame more of the splash).
class AsyncLoader : public EngineSystem {
public:
    static constexpr int kHandOverFrames = 3;

    AsyncLoader(Engine& engine, std::filesystem::path contentRoot);
    ~AsyncLoader() override;

    static AsyncLoader& Current();
    static bool Exists();

    LoadHandle Load(const std::string& key);
    // Finished, with a template or with an error; unknown handles read as finished.
    bool IsDone(LoadHandle handle) const;
    // The reason a finished load has no template; empty otherwise.
    std::string Error(LoadHandle handle) const;
    // Hands over a finished load's template (null on failure) and forgets the handle.
    std::shared_ptr<LoadedTemplate> Take(LoadHandle handle);
    // Frees a template's parsed tree; objects already created from it stay.
    void Release(const std::shared_ptr<LoadedTemplate>& loaded);
    // Templates handed over and not yet released.
    int HeldCount() const { return held_; }

    // Creates the template's tree in the scene; null when it is released or cannot be built.
    GameObject* Instantiate(const LoadedTemplate& loaded, Transform* parent = nullptr);

    void SetHandOverWhenReady(bool value) { handOverWhenReady_ = value; }

    void LateFrame() override;

private:
    struct Parsed {
        std::shared_ptr<const nlohmann::json> node;
        std::string error;
        // What the template nests, parsed too, so that creating it on the main thread only creates.
        std::map<std::string, std::shared_ptr<const nlohmann::json>> nested;
    };
    struct Request {
        std::string key;
        std::string file;
        std::int64_t dueFrame = 0;
        std::future<Parsed> work;
        bool done = false;
        Parsed result;
    };

    Engine& engine_;
    std::filesystem::path root_;
    std::map<LoadHandle, Request> requests_;
    LoadHandle lastHandle_ = 0;
    int held_ = 0;
    bool handOverWhenReady_ = false;
};

}
