#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Codec.h"

namespace engine {

// Content files are parsed on a worker thread; a web build without threads parses them when first
// asked instead (at the loader's hand-over, or at the first read after a prefetch).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kContentParseLaunch = std::launch::deferred;
#else
inline constexpr std::launch kContentParseLaunch = std::launch::async;
#endif

// The content folder: templates, scenes, levels and data assets by key (a path without ".json").
// Builds object trees from templates and reports every content problem as "file: pointer: message".
class AssetDatabase : public EngineSystem, public ContentSource {
public:
    AssetDatabase(Engine& engine, std::filesystem::path root);

    static AssetDatabase& Current();
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(const std::string& key) const;

    // Reads and parses one JSON file; null with the problem in error ("missing file", "malformed
    // JSON: ..."). It touches no shared state, so the loader's worker thread calls it too.
    static std::shared_ptr<const nlohmann::json> ParseFile(const std::filesystem::path& path, std::string& error);
    // Reads content/<key>.json; null (with the problem in errors) when missing or malformed.
    std::shared_ptr<const nlohmann::json> ReadJson(const std::string& key, std::vector<ContentError>& errors);

    // Parsed content files by key ("templates/enemies/Grunt", "data/...").
    using ParsedFiles = std::map<std::string, std::shared_ptr<const nlohmann::json>>;
    // Adds to found every file the tree reaches that found lacks: the templates it nests and the data
    // assets its strings name, and theirs in turn (a file that does not parse is left for ReadJson
    // to report). Touches only files under root, for worker threads.
    static void ParseNested(const std::filesystem::path& root, const nlohmann::json& node, ParsedFiles& found);
    // Takes parsed files into the cache ReadJson reads (the ones it holds already stay).
    void Adopt(ParsedFiles files);
    // Parses these files and all they reach on a worker; ReadJson waits for it before parsing itself.
    void Prefetch(const std::vector<std::string>& keys);

    // Creates a template's tree under parent; null when the template cannot be read. Field and
    // reference problems are logged and the offending pieces skipped.
    GameObject* Instantiate(const std::string& key, Transform* parent = nullptr);
    GameObject* Instantiate(const TemplateKey& key, Transform* parent = nullptr) { return Instantiate(key.Key, parent); }
    // Builds a tree from an already parsed node (the asynchronous loader hands these over).
    GameObject* Instantiate(const nlohmann::json& node, const std::string& file, Transform* parent,
                            std::vector<ContentError>* errors = nullptr);
    // Copies a live tree: references inside it point into the copy, others stay as they were.
    GameObject* Clone(GameObject& original, Transform* parent = nullptr);
    // The tree as a template node (round-trips through Instantiate).
    nlohmann::json Save(GameObject& root) const;

    // Builds the objects of content/scenes/<name>.json.
    bool BuildScene(const std::string& name, std::vector<ContentError>* errors = nullptr);
    // Reads content/scenes/build.json: the build list, and the scene the process starts in.
    bool LoadBuildList(std::string& startScene, std::vector<ContentError>& errors);
    // The scenes of the build list, once read.
    const std::vector<std::string>& Scenes() const { return scenes_; }
    // Reads content/layers.json into the engine's layer table.
    bool LoadLayers(std::vector<ContentError>& errors);

    template <class T>
    Ref<T> Data(const std::string& key);

    // ContentSource
    std::shared_ptr<DataAsset> LoadDataAsset(const std::string& key, std::type_index expected, std::string& error) override;
    bool HasTemplate(const std::string& key) const override;
    // The content key of a template's file (templates/ first, then levels/); empty when there is none.
    std::string TemplateFile(const std::string& key) const;
    static std::string TemplateFileIn(const std::filesystem::path& root, const std::string& key);

    // Loads every file under the content folder without waking anything; returns every problem.
    std::vector<ContentError> CheckAll();

private:
    void CheckFile(const std::string& key, std::vector<ContentError>& errors);
    GameObject* BuildTree(const nlohmann::json& node, Transform* parent, ReadContext& context, int depth, bool isRoot);
    GameObject* BuildInstance(const nlohmann::json& node, Transform* parent, ReadContext& context, int depth, bool isRoot);
    void ReadObjectHeader(const nlohmann::json& node, GameObject& object, ReadContext& context);
    void ReadComponents(const nlohmann::json& components, GameObject& object, ReadContext& context);
    void ReadChildren(const nlohmann::json& children, GameObject& object, ReadContext& context, int depth);
    void ApplyOverrides(const nlohmann::json& overrides, GameObject& instance, ReadContext& context);
    bool ReadFields(const nlohmann::json& node, const TypeInfo& type, void* self, ReadContext& context, bool skipMeta);
    void Finish(const std::vector<GameObject*>& roots, ReadContext& context, std::vector<ContentError>* errors);
    std::shared_ptr<DataAsset> LoadData(const std::string& key, std::type_index expected, std::vector<ContentError>& errors);
    nlohmann::json SaveNode(GameObject& object, WriteContext& context) const;

    Engine& engine_;
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> json_;
    std::vector<std::future<ParsedFiles>> prefetching_;
    std::map<std::string, std::shared_ptr<DataAsset>> data_;
    std::vector<std::string> scenes_;
    bool checking_ = false;
};

template <class T>
Ref<T> AssetDatabase::Data(const std::string& key)
{
    std::string error;
    std::shared_ptr<DataAsset> asset = LoadDataAsset(key, typeid(T), error);
    if (!asset) {
        Log::Error(error);
        return nullptr;
    }
    return Ref<T>(dynamic_cast<T*>(asset.get()));
}

// The current engine's content folder.
inline AssetDatabase& Assets() { return AssetDatabase::Current(); }

}
