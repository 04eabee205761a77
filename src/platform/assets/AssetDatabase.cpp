/*
 * Turns JSON files below a content folder into object trees, scenes, layer names and data assets,
 * and turns live trees back into JSON for saving and copying. Parsed files are shared through
 * json_, which is filled by ReadJson on demand and by background batches that are merged in at the
 * first cache miss. BuildTree and BuildInstance call each other to create objects whose lifecycle
 * is held; Finish then resolves references, reports the collected errors and releases the trees.
 * While checking_ is set, the same readers run over the whole folder, but Finish discards what
 * they built. Bad content is mostly reported and skipped, so a tree can come back with some parts
 * left out.
 */
#include "platform/assets/AssetDatabase.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/core/SmallFile.h"
#include "platform/reflect/Registry.h"

namespace engine {
namespace {

// Both child lists and templates inside templates add to this depth. Depth 32 is still built and
// 33 is refused, which is what stops a template that contains itself.
constexpr int kMaxNesting = 32;
// 64 << 20 is 67,108,864 bytes, the limit ParseFile hands to SmallFile::Read.
constexpr std::size_t kMaxContentFileBytes = 64 << 20;

// Keys come from content and from remote tables: never let one climb out of the content folder.
bool IsSafeKey(const std::string& key)
{
    // A leading slash would make root_ / key drop the root, since joining a path with an absolute
    // one replaces it.
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos || key.find('\0') != std::string::npos)
        return false;
    std::stringstream parts(key);
    std::string part;
    // Splitting on '/' refuses "a//b" for its empty part and "a/../b" for its "..", while a name
    // that merely contains dots, such as "a..b", passes.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

// These keys sit beside the field values in a component or data asset entry. ReadFields passes
// over them when skipMeta is set, so a reflected field with one of these names cannot be filled
// from such an entry.
bool IsMetaKey(const std::string& key) { return key == "type" || key == "enabled"; }

// BuildTree reports other keys as unknown, so a new object key has to be added here as well as in
// the code that reads it.
bool IsNodeKey(const std::string& key)
{
    static const std::set<std::string> kNodeKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                                    "components", "children", "template", "overrides"};
    return kNodeKeys.contains(key);
}

}

AssetDatabase::AssetDatabase(Engine& engine, std::filesystem::path root) : engine_(engine), root_(std::move(root)) {}

AssetDatabase& AssetDatabase::Current()
{
    AssetDatabase* database = Engine::Current().GetSystem<AssetDatabase>();
    // A caller therefore gets a usable reference or an exception, and has no null to test for.
    if (!database)
        throw std::logic_error("the engine has no content folder");
    return *database;
}

// The extension is appended as text, so a key with a dot keeps it: "a.b" becomes "a.b.json". The
// key is not checked here; callers test it with IsSafeKey first.
std::filesystem::path AssetDatabase::PathOf(const std::string& key) const { return root_ / (key + ".json"); }

std::string AssetDatabase::TemplateFile(const std::string& key) const { return TemplateFileIn(root_, key); }

// Static and given the root, so that the prefetch work can resolve keys without touching the
// database object. The result includes the folder but not the extension, and is empty when the key
// is refused or no file exists.
std::string AssetDatabase::TemplateFileIn(const std::filesystem::path& root, const std::string& key)
{
    if (!IsSafeKey(key))
        return {};
    // The order decides a clash: if templates/door.json and levels/door.json both exist, "door"
    // gives "templates/door". The error_code overload makes an unreadable path count as not found
    // instead of throwing.
    for (const char* folder : {"templates/", "levels/"})
        if (std::error_code ignored; std::filesystem::is_regular_file(root / (folder + key + ".json"), ignored))
            return folder + key;
    return {};
}

// True means that the file exists, not that it parses or builds.
bool AssetDatabase::HasTemplate(const std::string& key) const { return !TemplateFile(key).empty(); }

// Returns null with a message in error on failure. It uses no database state, which lets
// background work call it too.
std::shared_ptr<const nlohmann::json> AssetDatabase::ParseFile(const std::filesystem::path& path, std::string& error)
{
    std::string text;
    switch (SmallFile::Read(path, kMaxContentFileBytes, text, error)) {
    case SmallFile::Status::Missing: error = "missing file"; return nullptr;
    // The text that SmallFile::Read left in error is passed on as it is.
    case SmallFile::Status::Failed: return nullptr;
    case SmallFile::Status::Read: break;
    }
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& failure) {
        error = std::string("malformed JSON: ") + failure.what();
        return nullptr;
    }
}

// Looks in the cache, then in outstanding prefetches, then on disk. Failures are not cached, so
// asking again for a bad file reads it again and reports it again.
std::shared_ptr<const nlohmann::json> AssetDatabase::ReadJson(const std::string& key, std::vector<ContentError>& errors)
{
    auto cached = json_.find(key);
    if (cached != json_.end())
        return cached->second;
    // A miss may be a file that a batch is still parsing, so wait for the batches and look again.
    // The list is emptied before the recursive call, which therefore goes past this block and
    // cannot recurse a second time.
    if (!prefetching_.empty()) {
        for (std::future<ParsedFiles>& work : prefetching_)
            Adopt(work.get());
        prefetching_.clear();
        return ReadJson(key, errors);
    }
    const std::string file = key + ".json";
    if (!IsSafeKey(key)) {
        errors.push_back({file, "", "not a valid content key"});
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const nlohmann::json> shared = ParseFile(PathOf(key), error);
    if (!shared) {
        errors.push_back({file, "", error});
        return nullptr;
    }
    // Stored once parsing has succeeded, so entries made here are never null.
    json_[key] = shared;
    return shared;
}

namespace {

// One walk of ParseNested: every file it looked for, found or not, is looked for once (a tree names
// the same components and templates hundreds of times).
struct NestedWalk {
    // Borrowed from the caller of ParseNested, as is found; the walk is a temporary that ends
    // before that call returns.
    const std::filesystem::path& root;
    AssetDatabase::ParsedFiles& found;
    // Template key to resolved file, with an empty string for a key that has no file. Take holds a
    // reference to a value in here while its recursion adds more entries, so the container must
    // keep references valid across inserts, as std::map does.
    std::map<std::string, std::string> templateFiles;
    // Data files already looked for on disk and not there.
    std::set<std::string> noDataFile;

    // Parses a file and follows what it names in turn. An empty name, which is how a missing
    // template arrives, does nothing.
    void Take(const std::string& file)
    {
        if (file.empty() || found.contains(file))
            return;
        std::string ignored;
        std::shared_ptr<const nlohmann::json> parsed = AssetDatabase::ParseFile(root / (file + ".json"), ignored);
        // The error is dropped here because the file stays out of found: a later ReadJson misses
        // it, parses it again and reports the problem.
        if (!parsed)
            return;
        // Recorded before the visit, so a file that names itself, directly or through others, is
        // seen as found and the recursion ends.
        found[file] = parsed;
        Visit(*parsed);
    }

    const std::string& TemplateFile(const std::string& key)
    {
        auto known = templateFiles.find(key);
        if (known == templateFiles.end())
            known = templateFiles.emplace(key, AssetDatabase::TemplateFileIn(root, key)).first;
        return known->second;
    }

    // Content does not mark which strings are data keys, so Visit offers plain string values and
    // the disk decides. A wrong guess costs one lookup, which noDataFile remembers.
    void TakeDataFile(const std::string& key)
    {
        // Long text is unlikely to be a key and is not worth a lookup. A real key of 128 or more
        // characters is just not prefetched; ReadJson can still load it on demand.
        if (key.size() >= 128 || !IsSafeKey(key))
            return;
        const std::string file = "data/" + key;
        if (found.contains(file) || noDataFile.contains(file))
            return;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(root / (file + ".json"), ignored))
            Take(file);
        else
            noDataFile.insert(file);
    }

    // A string under "template" is resolved as a template key, and other string values are tried
    // as data keys. Object keys themselves are not tried.
    void Visit(const nlohmann::json& node)
    {
        if (node.is_object()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (it.key() == "template" && it->is_string())
                    Take(TemplateFile(it->get<std::string>()));
                else
                    Visit(*it);
            }
        } else if (node.is_array()) {
            for (const nlohmann::json& each : node)
                Visit(each);
        } else if (node.is_string()) {
            TakeDataFile(node.get_ref<const std::string&>());
        }
    }
};

}

// found is both input and output: files already in it are not parsed again, so one map can be
// carried across several calls.
void AssetDatabase::ParseNested(const std::filesystem::path& root, const nlohmann::json& node, ParsedFiles& found)
{
    NestedWalk{root, found, {}, {}}.Visit(node);
}

void AssetDatabase::Adopt(ParsedFiles files)
{
    // try_emplace leaves an existing entry alone, so when two batches parsed the same file the
    // first document stays the shared one.
    for (auto& [key, node] : files)
        json_.try_emplace(key, std::move(node));
}

// Queues a batch and keeps its future until ReadJson collects it. The keys here are full ones with
// their folder, since they are joined to the root directly and not looked up as templates.
void AssetDatabase::Prefetch(const std::vector<std::string>& keys)
{
    // The task works on copies of the root and the keys and fills its own map. It must not touch
    // json_, which has no lock; the results enter it through Adopt on the thread that calls
    // ReadJson.
    prefetching_.push_back(std::async(kContentParseLaunch, [root = root_, keys] {
        ParsedFiles found;
        for (const std::string& key : keys) {
            std::string ignored;
            if (std::shared_ptr<const nlohmann::json> parsed = ParseFile(root / (key + ".json"), ignored)) {
                found[key] = parsed;
                ParseNested(root, *parsed, found);
            }
        }
        return found;
    }));
}

// ---- building trees ----

GameObject* AssetDatabase::Instantiate(const std::string& key, Transform* parent)
{
    std::vector<ContentError> errors;
    const std::string file = TemplateFile(key);
    std::shared_ptr<const nlohmann::json> node = file.empty() ? nullptr : ReadJson(file, errors);
    if (file.empty())
        errors.push_back({key + ".json", "", "no template '" + key + "'"});
    // Covers both an unresolved key and a file that failed to parse; errors holds the reason in
    // either case.
    if (!node) {
        for (const ContentError& error : errors)
            Log::Error(error.ToString());
        return nullptr;
    }
    return Instantiate(*node, file + ".json", parent, nullptr);
}

// With a null errors list, problems go to the log. Field errors do not make the result null: the
// tree is returned with the bad values left out.
GameObject* AssetDatabase::Instantiate(const nlohmann::json& node, const std::string& file, Transform* parent,
                                       std::vector<ContentError>* errors)
{
    ReadContext context(engine_.GetRegistry(), file, this);
    GameObject* root = BuildTree(node, parent, context, 0, true);
    if (!root) {
        // No roots to release, but Finish is still needed to report why the build failed.
        Finish({}, context, errors);
        return nullptr;
    }
    Finish({root}, context, errors);
    // When checking, Finish has just discarded the tree, so the pointer must not be handed out.
    return checking_ ? nullptr : root;
}

// Builds one node and what lies below it. Null means that no object was created for the node, so
// callers have nothing to clean up. isRoot marks the root of a template or copied tree, which
// becomes the base in the context; scene objects and children pass false.
GameObject* AssetDatabase::BuildTree(const nlohmann::json& node, Transform* parent, ReadContext& context, int depth, bool isRoot)
{
    if (!node.is_object()) {
        context.Fail("expected an object");
        return nullptr;
    }
    if (depth > kMaxNesting) {
        context.Fail("templates nest too deeply (a template that contains itself?)");
        return nullptr;
    }
    // An unknown key is reported but does not stop the build, so one pass can report several
    // mistakes.
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsNodeKey(it.key())) {
            context.Push(it.key());
            context.Fail("unknown key '" + it.key() + "' of an object");
            context.Pop();
        }
    if (node.contains("template"))
        return BuildInstance(node, parent, context, depth, isRoot);
    // A name of the wrong kind is reported by the header read below; the object is built anyway.
    const auto name = node.find("name");
    GameObject& object = engine_.CreateObject(name != node.end() && name->is_string() ? name->get<std::string>() : "Object", parent);
    // Held before any component is added, and kept so until Finish, because fields and references
    // are not complete until then.
    engine_.HoldLifecycle(object);
    if (isRoot)
        context.SetBase(&object);
    ReadObjectHeader(node, object, context);
    if (node.contains("components"))
        ReadComponents(node["components"], object, context);
    if (node.contains("children"))
        ReadChildren(node["children"], object, context, depth);
    return &object;
}

// Builds the named template first, then applies this node on top of it: header values replace the
// template's, while components and children are added to those it already has.
GameObject* AssetDatabase::BuildInstance(const nlohmann::json& node, Transform* parent, ReadContext& context, int depth, bool isRoot)
{
    context.Push("template");
    const nlohmann::json& keyValue = node["template"];
    // A value of the wrong kind becomes an empty key, which TemplateFile refuses, so one branch
    // handles both mistakes.
    const std::string key = keyValue.is_string() ? keyValue.get<std::string>() : std::string();
    const std::string file = TemplateFile(key);
    if (file.empty()) {
        context.Fail(keyValue.is_string() ? "no template '" + key + "'" : "expected a template key");
        context.Pop();
        return nullptr;
    }
    std::vector<ContentError> readErrors;
    std::shared_ptr<const nlohmann::json> nested = ReadJson(file, readErrors);
    if (!nested) {
        // Passed through the context so that the report also carries the place that named the
        // template, not just the broken file.
        for (const ContentError& error : readErrors)
            context.Fail(error.ToString());
        context.Pop();
        return nullptr;
    }
    context.Pop();
    // Errors inside the nested tree must name the nested file, so the location is swapped for the
    // duration of the call and restored even when the build returns null.
    ReadContext::Location outer = context.Enter(file + ".json");
    GameObject* instance = BuildTree(*nested, parent, context, depth + 1, true);
    context.Leave(std::move(outer));
    if (!instance)
        return nullptr;
    // A file whose root is an instance names its own objects from that instance.
    if (isRoot)
        context.SetBase(instance);
    ReadObjectHeader(node, *instance, context);
    if (node.contains("components"))
        ReadComponents(node["components"], *instance, context);
    if (node.contains("children"))
        ReadChildren(node["children"], *instance, context, depth);
    // Comes last so that override paths can also reach the components and children this node has
    // just added.
    if (node.contains("overrides"))
        ApplyOverrides(node["overrides"], *instance, context);
    return instance;
}

// Keys that are absent leave the object as it is. That is why the same code serves a new object
// and an instance that already carries its template's values.
void AssetDatabase::ReadObjectHeader(const nlohmann::json& node, GameObject& object, ReadContext& context)
{
    // Pushes the key around the reader so that an error points at it. A reader that fails leaves
    // the old value in place.
    const auto read = [&](const char* key, auto apply) {
        if (!node.contains(key))
            return;
        context.Push(key);
        apply(node[key]);
        context.Pop();
    };
    read("name", [&](const nlohmann::json& value) {
        std::string name;
        if (Codec<std::string>::Read(value, name, context))
            object.SetName(name);
    });
    read("tag", [&](const nlohmann::json& value) {
        std::string tag;
        if (Codec<std::string>::Read(value, tag, context))
            object.SetTag(tag);
    });
    read("layer", [&](const nlohmann::json& value) {
        // The range is tested as 64 bits before narrowing: 4294967296 cut down to an int would
        // become 0 and pass as a valid layer.
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() < LayerTable::kCount) {
            object.SetLayer(value.get<int>());
        } else if (value.is_string() && engine_.Layers().Find(value.get<std::string>())) {
            object.SetLayer(*engine_.Layers().Find(value.get<std::string>()));
        } else {
            context.Fail("unknown layer " + value.dump());
        }
    });
    read("active", [&](const nlohmann::json& value) {
        bool active = true;
        if (Codec<bool>::Read(value, active, context))
            object.SetActive(active);
    });
    read("position", [&](const nlohmann::json& value) {
        glm::vec3 position;
        if (Codec<glm::vec3>::Read(value, position, context))
            object.GetTransform().SetLocalPosition(position);
    });
    read("rotation", [&](const nlohmann::json& value) {
        glm::quat rotation;
        if (Codec<glm::quat>::Read(value, rotation, context))
            object.GetTransform().SetLocalRotation(rotation);
    });
    read("scale", [&](const nlohmann::json& value) {
        glm::vec3 scale;
        // A single number scales evenly: 2 gives (2, 2, 2).
        if (value.is_number()) {
            object.GetTransform().SetLocalScale(glm::vec3(value.get<float>()));
        } else if (Codec<glm::vec3>::Read(value, scale, context)) {
            object.GetTransform().SetLocalScale(scale);
        }
    });
}

// Walks the keys of the document, not the fields of the type. Fields that are not mentioned keep
// the value they had, from the constructor or, for overrides, from the template.
bool AssetDatabase::ReadFields(const nlohmann::json& node, const TypeInfo& type, void* self, ReadContext& context, bool skipMeta)
{
    bool ok = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (skipMeta && IsMetaKey(it.key()))
            continue;
        context.Push(it.key());
        const FieldInfo* field = type.FindField(it.key());
        // The call stands to the left of "&& ok" so that it runs even after an earlier failure.
        // With the operands swapped, the fields after the first bad one would be neither read nor
        // reported.
        if (!field)
            ok = context.Fail("unknown field '" + it.key() + "' of " + type.Name) && ok;
        else
            ok = field->Read(self, it.value(), context) && ok;
        context.Pop();
    }
    return ok;
}

// A bad entry is reported and skipped, and the rest of the list is still read. A component with
// bad fields is still added, keeping its defaults for them.
void AssetDatabase::ReadComponents(const nlohmann::json& components, GameObject& object, ReadContext& context)
{
    context.Push("components");
    if (!components.is_array()) {
        context.Fail("expected a list of components");
        context.Pop();
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const nlohmann::json& entry = components[i];
        context.Push(i);
        const TypeInfo* type = nullptr;
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            context.Fail("a component needs a \"type\"");
        } else {
            type = engine_.GetRegistry().Find(entry["type"].get<std::string>());
            // The registry holds other kinds too, such as data assets, so the kind is tested as
            // well as the name.
            if (!type || type->TypeKind != TypeInfo::Kind::Component || !type->CreateComponent) {
                context.Push("type");
                context.Fail("unknown component '" + entry["type"].get<std::string>() + "'");
                context.Pop();
                type = nullptr;
            }
        }
        if (type) {
            std::unique_ptr<Component> created = type->CreateComponent();
            // Fields are filled before AddComponent, so the object receives a component that
            // already has its content values. References are resolved later, in Finish.
            ReadFields(entry, *type, type->FromObject(*created), context, true);
            if (checking_ && type->CheckContent)
                type->CheckContent(type->FromObject(*created), context);
            // Ownership moves to the object here; created is empty afterwards, so later steps go
            // through added.
            Component& added = object.AddComponent(std::move(created), type, type->Callbacks);
            if (entry.contains("enabled") && entry["enabled"].is_boolean())
                added.SetEnabled(entry["enabled"].get<bool>());
        }
        context.Pop();
    }
    context.Pop();
}

void AssetDatabase::ReadChildren(const nlohmann::json& children, GameObject& object, ReadContext& context, int depth)
{
    context.Push("children");
    if (!children.is_array()) {
        context.Fail("expected a list of children");
        context.Pop();
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        context.Push(i);
        // The result is not needed: a failed child is already reported in the context and its
        // siblings are still built. Passing false keeps the base of the enclosing tree.
        BuildTree(children[i], &object.GetTransform(), context, depth + 1, false);
        context.Pop();
    }
    context.Pop();
}

// Changes fields of components that the template has already created; it cannot add any. A bad
// path or component name is reported and the others are still applied.
void AssetDatabase::ApplyOverrides(const nlohmann::json& overrides, GameObject& instance, ReadContext& context)
{
    context.Push("overrides");
    if (!overrides.is_object()) {
        context.Fail("expected overrides as {\"path\": {\"Component\": {fields}}}");
        context.Pop();
        return;
    }
    for (auto byPath = overrides.begin(); byPath != overrides.end(); ++byPath) {
        context.Push(byPath.key());
        Transform* target = instance.GetTransform().Find(byPath.key());
        if (!target || !byPath.value().is_object()) {
            context.Fail(target ? "expected {\"Component\": {fields}}" : "no object at path '" + byPath.key() + "'");
            context.Pop();
            continue;
        }
        for (auto byType = byPath.value().begin(); byType != byPath.value().end(); ++byType) {
            context.Push(byType.key());
            const TypeInfo* type = engine_.GetRegistry().Find(byType.key());
            Component* component = nullptr;
            // Matches the exact type and stops at the first hit, so with two components of one
            // type on an object only the first can be overridden.
            if (type)
                for (const auto& each : target->Owner().Components())
                    if (each->Type() == type) {
                        component = each.get();
                        break;
                    }
            if (!component)
                context.Fail("no component '" + byType.key() + "' to override");
            else if (!byType.value().is_object())
                context.Fail("expected an object of field values");
            else
                ReadFields(byType.value(), *type, type->FromObject(*component), context, false);
            context.Pop();
        }
        context.Pop();
    }
    context.Pop();
}

// The closing step for trees made by BuildTree. Without it their objects stay held and their
// references unresolved.
void AssetDatabase::Finish(const std::vector<GameObject*>& roots, ReadContext& context, std::vector<ContentError>* errors)
{
    // Has to wait until the trees are complete, since a reference may name an object built later.
    // It also has to come before the loop, so that what it reports is included.
    context.ResolveReferences();
    for (const ContentError& error : context.Errors()) {
        if (errors)
            errors->push_back(error);
        else
            Log::Error(error.ToString());
    }
    for (GameObject* root : roots) {
        if (checking_)
            engine_.DiscardHeld(*root);
        else
            engine_.ReleaseLifecycle(*root);
    }
}

// ---- copies and saving ----

nlohmann::json AssetDatabase::SaveNode(GameObject& object, WriteContext& context) const
{
    const Transform& transform = object.GetTransform();
    nlohmann::json node = {{"name", object.Name()}};
    const std::string& layerName = engine_.Layers().Name(object.Layer());
    // Layer 0 is left out as the default. A layer without a name is written as its number, which
    // ReadObjectHeader accepts as well.
    if (object.Layer() != 0)
        node["layer"] = layerName.empty() ? nlohmann::json(object.Layer()) : nlohmann::json(layerName);
    if (!object.Tag().empty())
        node["tag"] = object.Tag();
    if (!object.ActiveSelf())
        node["active"] = false;
    const glm::vec3 p = transform.LocalPosition();
    const glm::quat r = transform.LocalRotation();
    const glm::vec3 s = transform.LocalScale();
    node["position"] = {p.x, p.y, p.z};
    node["rotation"] = {r.x, r.y, r.z, r.w};
    node["scale"] = {s.x, s.y, s.z};
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.Components()) {
        const TypeInfo* type = component->Type();
        // Without type information there is neither a name to write nor a way to reach the fields,
        // so such a component is missing from the saved node.
        if (!type || !type->FromObject)
            continue;
        nlohmann::json entry = {{"type", type->Name}};
        if (!component->Enabled())
            entry["enabled"] = false;
        const void* self = type->FromObject(*component);
        // Writes the fields whether or not they differ from their defaults, unlike the tag, layer
        // and flags, which are left out at their default.
        for (const FieldInfo& field : type->Fields)
            entry[field.Name] = field.Write(self, context);
        components.push_back(entry);
    }
    if (!components.empty())
        node["components"] = components;
    nlohmann::json children = nlohmann::json::array();
    // Children are written out in full, including those that came from a template. The result has
    // no "template" or "overrides" keys and no longer follows changes to the template file.
    for (Transform* child : transform.Children())
        children.push_back(SaveNode(child->Owner(), context));
    if (!children.empty())
        node["children"] = children;
    return node;
}

nlohmann::json AssetDatabase::Save(GameObject& root) const
{
    WriteContext context(&root);
    return SaveNode(root, context);
}

// Copies by writing the tree to JSON in memory and building it again, so a component without
// reflection data is not copied. The depth limit applies here too: objects more than 32 levels
// below the original are reported and left out.
GameObject* AssetDatabase::Clone(GameObject& original, Transform* parent)
{
    WriteContext writer(&original);
    const nlohmann::json node = SaveNode(original, writer);
    ReadContext reader(engine_.GetRegistry(), "copy of " + original.Name(), this);
    // The reader borrows this from the writer, so writer has to live until Finish has resolved the
    // references.
    reader.Externals = &writer.Externals;
    GameObject* copy = BuildTree(node, parent, reader, 0, true);
    if (copy)
        Finish({copy}, reader, nullptr);
    return copy;
}

// ---- scenes, layers ----

bool AssetDatabase::BuildScene(const std::string& name, std::vector<ContentError>* sink)
{
    std::vector<ContentError> errors;
    std::shared_ptr<const nlohmann::json> scene = ReadJson("scenes/" + name, errors);
    // True from this function means that the scene file was usable, not that it was free of
    // errors; objects that fail are reported and left out.
    if (!scene || !scene->is_object() || !scene->contains("objects") || !(*scene)["objects"].is_array()) {
        if (scene)
            errors.push_back({"scenes/" + name + ".json", "", "a scene needs a list \"objects\""});
        for (const ContentError& error : errors) {
            if (sink)
                sink->push_back(error);
            else
                Log::Error(error.ToString());
        }
        return false;
    }
    ReadContext context(engine_.GetRegistry(), "scenes/" + name + ".json", this);
    context.Push("objects");
    const nlohmann::json& objects = (*scene)["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        context.Push(i);
        if (GameObject* root = BuildTree(objects[i], nullptr, context, 0, false))
            context.SceneRoots.push_back(root);
        context.Pop();
    }
    context.Pop();
    // One call for the whole scene, so references between roots resolve once they all exist, and
    // no root is released while others are still being built.
    Finish(context.SceneRoots, context, sink);
    return true;
}

bool AssetDatabase::LoadBuildList(std::string& startScene, std::vector<ContentError>& errors)
{
    std::shared_ptr<const nlohmann::json> build = ReadJson("scenes/build", errors);
    if (!build)
        return false;
    const std::string file = "scenes/build.json";
    if (!build->is_object() || !build->contains("scenes") || !(*build)["scenes"].is_array()) {
        errors.push_back({file, "", "expected {\"scenes\": [names], \"start\": name}"});
        return false;
    }
    std::vector<std::string> scenes;
    bool ok = true;
    std::error_code missing;
    const nlohmann::json& list = (*build)["scenes"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The order matters: the kind is tested before get, which would throw on a non-string, and
        // the key is checked before it is used in a path.
        if (!list[i].is_string() || !IsSafeKey(list[i].get<std::string>()) ||
            !std::filesystem::is_regular_file(PathOf("scenes/" + list[i].get<std::string>()), missing)) {
            errors.push_back({file, "/scenes/" + std::to_string(i), "no scene file for " + list[i].dump()});
            ok = false;
            continue;
        }
        scenes.push_back(list[i].get<std::string>());
    }
    // Takes a copy, since scenes is moved to the engine further down. The valid names are kept
    // even when other entries failed.
    scenes_ = scenes;
    const auto start = build->find("start");
    // Without "start" the first valid scene is used: {"scenes": ["a", "b"]} starts with "a". An
    // empty list, or a start that is not a string, gives an empty name and an error below.
    startScene = start == build->end() ? (scenes.empty() ? std::string() : scenes.front()) : start->is_string() ? start->get<std::string>() : std::string();
    if (start != build->end() && !start->is_string()) {
        errors.push_back({file, "/start", "expected the name of a scene"});
        ok = false;
    } else if (std::find(scenes.begin(), scenes.end(), startScene) == scenes.end()) {
        errors.push_back({file, "/start", "the start scene is not in the build list"});
        ok = false;
    }
    // Moves the list away, so it has to follow the search for the start scene. It runs even when
    // ok is false.
    engine_.SetBuildList(std::move(scenes));
    return ok;
}

bool AssetDatabase::LoadLayers(std::vector<ContentError>& errors)
{
    std::shared_ptr<const nlohmann::json> layers = ReadJson("layers", errors);
    if (!layers)
        return false;
    if (!layers->is_object() || !layers->contains("layers") || !(*layers)["layers"].is_object()) {
        errors.push_back({"layers.json", "", "expected {\"layers\": {name: number}}"});
        return false;
    }
    bool ok = true;
    for (auto it = (*layers)["layers"].begin(); it != (*layers)["layers"].end(); ++it) {
        // Tested as 64 bits before it is narrowed for SetName, as for the layer of an object.
        // Valid entries are still set when others are refused.
        if (!it.value().is_number_integer() || it.value().get<std::int64_t>() < 0 || it.value().get<std::int64_t>() >= LayerTable::kCount) {
            errors.push_back({"layers.json", "/layers/" + it.key(), "a layer number is 0 to 31"});
            ok = false;
            continue;
        }
        engine_.Layers().SetName(it.value().get<int>(), it.key());
    }
    return ok;
}

// ---- data assets ----

std::shared_ptr<DataAsset> AssetDatabase::LoadDataAsset(const std::string& key, std::type_index expected, std::string& error)
{
    std::vector<ContentError> errors;
    std::shared_ptr<DataAsset> asset = LoadData(key, expected, errors);
    // Appends to whatever error already holds, one problem to a line.
    for (const ContentError& each : errors)
        error += (error.empty() ? "" : "\n") + each.ToString();
    return asset;
}

std::shared_ptr<DataAsset> AssetDatabase::LoadData(const std::string& key, std::type_index expected, std::vector<ContentError>& errors)
{
    const std::string file = "data/" + key + ".json";
    auto cached = data_.find(key);
    // A null entry marks an asset whose load is still running. If a reads b and b reads a, the
    // inner request for a finds the null and reports the loop instead of recursing without end.
    if (cached != data_.end()) {
        if (!cached->second)
            errors.push_back({file, "", "data asset refers to itself"});
        return cached->second;
    }
    // The list may arrive with errors from other files, so failure is judged by growth and not by
    // whether it is empty.
    const std::size_t before = errors.size();
    std::shared_ptr<const nlohmann::json> node = ReadJson("data/" + key, errors);
    const TypeInfo* type = nullptr;
    if (node && (!node->is_object() || !node->contains("type") || !(*node)["type"].is_string()))
        errors.push_back({file, "", "a data asset needs a \"type\""});
    else if (node) {
        type = engine_.GetRegistry().Find((*node)["type"].get<std::string>());
        if (!type || type->TypeKind != TypeInfo::Kind::DataAsset || !type->CreateAsset)
            errors.push_back({file, "/type", "unknown data asset type " + (*node)["type"].dump()});
        else if (expected != typeid(DataAsset) && type->Cpp != expected)
            errors.push_back({file, "/type", "a " + type->Name + " is not the kind of data asset expected here"});
    }
    if (errors.size() != before || !type)
        return nullptr;
    // Has to be set before the fields are read, because reading them may ask for further assets
    // and come back to this key.
    data_[key] = nullptr;
    std::shared_ptr<DataAsset> asset(type->CreateAsset().release());
    asset->SetKey(key);
    ReadContext context(engine_.GetRegistry(), file, this);
    ReadFields(*node, *type, type->FromObject(*asset), context, true);
    context.ResolveReferences();
    if (context.HasErrors()) {
        // Removes the marker, so a later load tries again and reports the real errors, not a false
        // self-reference.
        data_.erase(key);
        errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
        return nullptr;
    }
    data_[key] = asset;
    return asset;
}

// ---- validation ----

std::vector<ContentError> AssetDatabase::CheckAll()
{
    std::vector<ContentError> errors;
    std::vector<std::string> keys;
    std::error_code walkError;
    // Uses the error_code forms, so an unreadable folder ends the walk and is reported below
    // instead of throwing; the files found until then are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, walkError);
         !walkError && it != std::filesystem::recursive_directory_iterator(); it.increment(walkError)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        // levels/a/b.json below the root becomes "levels/a/b", with forward slashes on any
        // platform, which is the form ReadJson and the folder tests expect.
        std::string key = std::filesystem::relative(it->path(), root_).replace_extension().generic_string();
        keys.push_back(std::move(key));
    }
    if (walkError)
        errors.push_back({root_.string(), "", "cannot read the content folder: " + walkError.message()});
    // Directory order is unspecified; sorting makes the error list come out the same from run to
    // run.
    std::sort(keys.begin(), keys.end());
    if (std::none_of(keys.begin(), keys.end(), [](const std::string& key) { return key.starts_with("levels/"); }))
        errors.push_back({"levels/", "", "no level templates: the game has nothing to load"});
    // From here until it is cleared, trees are discarded instead of released, Instantiate returns
    // null and components run their CheckContent.
    checking_ = true;
    // Loaded before the other files so that layer names used in templates and scenes can be found;
    // CheckFile then leaves "layers" alone.
    LoadLayers(errors);
    for (const std::string& key : keys) {
        try {
            CheckFile(key, errors);
        } catch (const std::exception& failure) {
            // Every reader reports its own problems; this keeps one that slipped through to its file.
            errors.push_back({key + ".json", "", failure.what()});
        }
    }
    checking_ = false;
    return errors;
}

// Sends a file to the reader for its folder. Files in other folders are just checked to be valid
// JSON.
void AssetDatabase::CheckFile(const std::string& key, std::vector<ContentError>& errors)
{
    const std::size_t before = errors.size();
    std::shared_ptr<const nlohmann::json> node = ReadJson(key, errors);
    if (!node || errors.size() != before || key == "layers")
        return;
    // "levels/a/b" splits at the first slash into "levels" and "a/b". A key without a slash gives
    // the whole key for both parts.
    const std::string folder = key.substr(0, key.find('/'));
    const std::string rest = key.find('/') == std::string::npos ? key : key.substr(key.find('/') + 1);
    // Tested before the folder, because this file lies among the scenes but is a list of names and
    // would fail as a scene.
    if (key == "scenes/build") {
        std::string start;
        LoadBuildList(start, errors);
    } else if (folder == "scenes") {
        BuildScene(rest, &errors);
    } else if (folder == "templates" || folder == "levels") {
        // Builds from the parsed node and not from a template key, so a level is checked even if a
        // file of the same name in templates would win the lookup.
        Instantiate(*node, key + ".json", nullptr, &errors);
    } else if (folder == "data") {
        LoadData(rest, typeid(DataAsset), errors);
    }
}

}
