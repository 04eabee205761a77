/*
 * Picks, at compile time, how a field of a given C++ type is read from and written to JSON.
 * Codec<T> is specialised for basic values, vectors, enums, lists and references, and any other
 * class goes through its registered record, whose fields may lead back into further codecs. A
 * ReadContext travels through that recursion carrying the location, the errors and the references
 * still to be bound, so a load reads the whole tree first and calls ResolveReferences afterwards.
 * A WriteContext does the same for output and collects objects outside the root.
 */
#pragma once
#include <functional>
#include <limits>
#include <utility>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/reflect/DataAsset.h"

namespace engine {

// Declarations suffice for the contexts and codecs, which pass these types by pointer or
// reference. The one template that needs them complete, Codec<Ref<T>>::Resolve, is defined after
// the include near the end.
class Component;
class GameObject;
class Registry;
struct TypeInfo;

// One problem found in content: "file: json-pointer: message".
struct ContentError {
    std::string File;
    // Empty when the problem concerns the whole document; ToString then shows "/".
    std::string Pointer;
    std::string Message;
    std::string ToString() const { return File + ": " + (Pointer.empty() ? "/" : Pointer) + ": " + Message; }
};

// Services a field read may need from the content layer; the asset database provides them.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    // On failure this returns null and puts the reason in error, which ReadAsset reports. The
    // result must really be of the expected type, because Codec<Ref<T>> casts it without a check.
    virtual std::shared_ptr<DataAsset> LoadDataAsset(const std::string& key, std::type_index expected, std::string& error) = 0;
    virtual bool HasTemplate(const std::string& key) const = 0;
};

// State of reading one content file: where we are (for messages), what failed, and the
// object references to resolve once the whole tree exists.
class ReadContext {
public:
    // The registry is held by reference and must outlive the context. Content may be null: asset
    // references then fail to read, and template keys are accepted without a check.
    ReadContext(const Registry& registry, std::string file, ContentSource* content = nullptr)
        : registry_(registry), file_(std::move(file)), content_(content) {}

    const Registry& GetRegistry() const { return registry_; }
    ContentSource* Content() const { return content_; }
    const std::string& File() const { return file_; }

    // JSON pointer of the value being read, kept as a stack of tokens.
    void Push(const std::string& token) { pointer_.push_back(token); }
    void Push(std::size_t index) { pointer_.push_back(std::to_string(index)); }
    // Each Push needs exactly one Pop, on failing paths too; popping an empty stack is undefined.
    void Pop() { pointer_.pop_back(); }
    std::string Pointer() const;

    // Reading moves into a nested file (a template instance) and back.
    struct Location {
        // The part of the state that belongs to one file. Errors and deferred references are not
        // in it, so they keep collecting across nested files.
        std::string file;
        std::vector<std::string> pointer;
        GameObject* base;
    };
    Location Enter(std::string file)
    {
        // The current location is moved out, not copied, so the result has to be kept and given
        // back to Leave; nested calls unwind in reverse order.
        Location saved{std::move(file_), std::move(pointer_), base_};
        file_ = std::move(file);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        pointer_.clear();
        // Paths in the nested file must not resolve against the outer object. Until SetBase is
        // called, references deferred here fall back to SceneRoots.
        base_ = nullptr;
        return saved;
    }
    void Leave(Location saved)
    {
        file_ = std::move(saved.file);
        pointer_ = std::move(saved.pointer);
        base_ = saved.base;
    }

    bool Fail(const std::string& message);
    // Errors accumulate in the order they were found, with dangling references added when
    // ResolveReferences runs.
    const std::vector<ContentError>& Errors() const { return errors_; }
    bool HasErrors() const { return !errors_.empty(); }

    // Object paths resolve against this root ('.' is the root itself, 'A/B' its descendants).
    void SetBase(GameObject* base) { base_ = base; }
    // Null means that paths start with the name of a scene root.
    GameObject* Base() const { return base_; }
    // The callback receives an object that was found, and returns false if that object has no part
    // of the wanted type.
    void DeferReference(const std::string& path, std::function<bool(GameObject*)> apply);
    // Resolves every deferred reference; a dangling one is reported and left null.
    void ResolveReferences();

    // Objects outside the copied tree that a live clone keeps pointing at.
    std::vector<Ref<Object>>* Externals = nullptr;
    // Scene files have several roots; a path without a base starts with a root's name.
    std::vector<GameObject*> SceneRoots;

private:
    // A reference waiting for the tree to be complete. It keeps its own copy of the path and the
    // pointer text, since the JSON value and the token stack may be gone by then.
    struct Deferred {
        std::string path;
        GameObject* base;
        std::string pointer;
        std::function<bool(GameObject*)> apply;
    };

    const Registry& registry_;
    std::string file_;
    ContentSource* content_;
    // Unescaped tokens from the document root down to the current value; escaping happens in
    // Pointer().
    std::vector<std::string> pointer_;
    std::vector<ContentError> errors_;
    GameObject* base_ = nullptr;
    std::vector<Deferred> deferred_;
};

// State of writing objects back to JSON: paths are written relative to Root.
class WriteContext {
public:
    // With a null root there is nothing to be relative to, so PathOf makes an external of every
    // target that is not null.
    explicit WriteContext(const GameObject* root) : root_(root) {}
    // Path of an object relative to the root, or an external marker for objects outside it.
    nlohmann::json PathOf(const Object* target);

    // Indexed by the "$external" markers. To read the JSON back, ReadContext::Externals must point
    // to a list in this same order.
    std::vector<Ref<Object>> Externals;

private:
    const GameObject* root_;
};

// Reads and writes one field type. Records, enums and lists build on the basic forms.
template <class T, class Enable = void>
struct Codec;

// Class types with a codec of their own form; every other class type reads as a registered record.
template <class T>
struct HasOwnForm : std::false_type {};
// Without these entries the record codec at the end would match the same types as the partial
// specialisations for lists, references and vectors, and the choice would be ambiguous. Full
// specialisations such as std::string or Color need no entry, because they win over partial ones.
template <class V>
struct HasOwnForm<std::vector<V>> : std::true_type {};
template <class T>
struct HasOwnForm<Ref<T>> : std::true_type {};
template <int N>
struct HasOwnForm<glm::vec<N, float, glm::defaultp>> : std::true_type {};

namespace detail {
// Bodies that do not depend on the field's static type. They receive a type_index or TypeInfo
// pointer instead, so the templates below work while TypeInfo is only declared.
bool ReadRecord(const TypeInfo* type, void* self, const nlohmann::json& value, ReadContext& context);
nlohmann::json WriteRecord(const TypeInfo* type, const void* self, WriteContext& context);
const TypeInfo* FindRecord(const ReadContext& context, std::type_index type);
const TypeInfo* FindRecordForWrite(std::type_index type);
bool ReadEnum(std::type_index type, const nlohmann::json& value, int& out, ReadContext& context);
nlohmann::json WriteEnum(std::type_index type, int value);
bool ReadObjectPath(const nlohmann::json& value, ReadContext& context, std::function<bool(GameObject*)> apply);
bool ReadSceneEvent(const nlohmann::json& value, SceneEvent& event, ReadContext& context);
nlohmann::json WriteSceneEvent(const SceneEvent& event, WriteContext& context);
bool ReadCurve(const nlohmann::json& value, Curve& curve, ReadContext& context);
nlohmann::json WriteCurve(const Curve& curve);
bool ReadColor(const nlohmann::json& value, Color& color, ReadContext& context);
bool ReadFloats(const nlohmann::json& value, float* out, int count, ReadContext& context, const char* what);
bool ReadQuat(const nlohmann::json& value, glm::quat& out, ReadContext& context);
std::shared_ptr<DataAsset> ReadAsset(const nlohmann::json& value, std::type_index type, ReadContext& context);
Object* ExternalAt(const nlohmann::json& value, ReadContext& context);
}

// Strict about kind: the numbers 0 and 1 are refused.
template <>
struct Codec<bool> {
    static bool Read(const nlohmann::json& v, bool& out, ReadContext& c)
    {
        if (!v.is_boolean())
            return c.Fail("expected a boolean");
        out = v.get<bool>();
        return true;
    }
    static nlohmann::json Write(const bool& v, WriteContext&) { return v; }
};

// Accepts only JSON integers, so 3.0 is refused even though its value is whole.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& v, T& out, ReadContext& c)
    {
        if (!v.is_number_integer())
            return c.Fail("expected an integer");
        // Stored unsigned numbers are compared as unsigned, because reading a huge one as int64
        // could turn it negative and let it pass. For a uint8_t, 300 fails against 255 in the
        // first arm and -1 fails in the second.
        const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                                                 : std::in_range<T>(v.get<std::int64_t>());
        if (!fits)
            return c.Fail("integer " + v.dump() + " is out of range");
        out = v.get<T>();
        return true;
    }
    static nlohmann::json Write(const T& v, WriteContext&) { return v; }
};

// Integers are accepted too, so 2 may be written for 2.0.
template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const nlohmann::json& v, T& out, ReadContext& c)
    {
        if (!v.is_number())
            return c.Fail("expected a number");
        out = v.get<T>();
        return true;
    }
    static nlohmann::json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct Codec<std::string> {
    static bool Read(const nlohmann::json& v, std::string& out, ReadContext& c)
    {
        if (!v.is_string())
            return c.Fail("expected a text");
        out = v.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& v, WriteContext&) { return v; }
};

// Hands ReadFloats a pointer to the first component and relies on glm storing the N floats side by
// side.
template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool Read(const nlohmann::json& v, V& out, ReadContext& c) { return detail::ReadFloats(v, &out[0], N, c, "a vector"); }
    static nlohmann::json Write(const V& v, WriteContext&)
    {
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < N; ++i)
            array.push_back(v[i]);
        return array;
    }
};

template <>
struct Codec<glm::quat> {
    static bool Read(const nlohmann::json& v, glm::quat& out, ReadContext& c) { return detail::ReadQuat(v, out, c); }
    // Same x, y, z, w order that ReadQuat expects of four numbers. Euler angles are an input form
    // only, so a rotation authored that way is written back as a quaternion.
    static nlohmann::json Write(const glm::quat& q, WriteContext&) { return {q.x, q.y, q.z, q.w}; }
};

template <>
struct Codec<Color> {
    static bool Read(const nlohmann::json& v, Color& out, ReadContext& c) { return detail::ReadColor(v, out, c); }
    // Written as four numbers whichever form was read, so a "#RRGGBB" colour comes back as an
    // array with alpha.
    static nlohmann::json Write(const Color& col, WriteContext&) { return {col.r, col.g, col.b, col.a}; }
};

template <>
struct Codec<Curve> {
    static bool Read(const nlohmann::json& v, Curve& out, ReadContext& c) { return detail::ReadCurve(v, out, c); }
    static nlohmann::json Write(const Curve& curve, WriteContext&) { return detail::WriteCurve(curve); }
};

template <>
struct Codec<TemplateKey> {
    static bool Read(const nlohmann::json& v, TemplateKey& out, ReadContext& c)
    {
        if (!v.is_string())
            return c.Fail("expected a template key");
        out.Key = v.get<std::string>();
        // An empty key is valid and means no template. The key is stored before this check, so a
        // failed read still leaves the unknown name in out.
        if (!out.Key.empty() && c.Content() && !c.Content()->HasTemplate(out.Key))
            return c.Fail("no template '" + out.Key + "'");
        return true;
    }
    static nlohmann::json Write(const TemplateKey& v, WriteContext&) { return v.Key; }
};

template <>
struct Codec<SceneEvent> {
    static bool Read(const nlohmann::json& v, SceneEvent& out, ReadContext& c) { return detail::ReadSceneEvent(v, out, c); }
    static nlohmann::json Write(const SceneEvent& e, WriteContext& c) { return detail::WriteSceneEvent(e, c); }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const nlohmann::json& v, E& out, ReadContext& c)
    {
        // Read into a local first, so out keeps its old value when ReadEnum fails.
        int value = 0;
        if (!detail::ReadEnum(typeid(E), v, value, c))
            return false;
        out = static_cast<E>(value);
        return true;
    }
    static nlohmann::json Write(const E& v, WriteContext&) { return detail::WriteEnum(typeid(E), static_cast<int>(v)); }
};

template <class V>
struct Codec<std::vector<V>> {
    static bool Read(const nlohmann::json& v, std::vector<V>& out, ReadContext& c)
    {
        if (!v.is_array())
            return c.Fail("expected a list");
        // Sized first so deferred references into the elements stay valid.
        out.clear();
        // Coming after the clear, this gives default elements, so fields missing from the JSON do
        // not inherit values from the previous list.
        out.resize(v.size());
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            c.Push(i);
            // The element is read before ok is consulted, so one bad element does not hide errors
            // in the following ones.
            ok = Codec<V>::Read(v[i], out[i], c) && ok;
            c.Pop();
        }
        return ok;
    }
    static nlohmann::json Write(const std::vector<V>& v, WriteContext& c)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const V& item : v)
            array.push_back(Codec<V>::Write(item, c));
        return array;
    }
};

// References: objects and components by path in the same tree, data assets by key.
template <class T>
struct Codec<Ref<T>> {
    static bool Read(const nlohmann::json& v, Ref<T>& out, ReadContext& c)
    {
        // Cleared first, so null input, a failed read and a path that never resolves all end with
        // an empty reference.
        out = nullptr;
        if (v.is_null())
            return true;
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            std::shared_ptr<DataAsset> asset = detail::ReadAsset(v, typeid(T), c);
            if (!asset)
                return false;
            // The cast is unchecked; it relies on the loader having been asked for typeid(T).
            out = Ref<T>(static_cast<T*>(asset.get()));
            return true;
        } else {
            if (v.is_object() && v.contains("$external")) {
                // A missing external, or one of another type, gives a null reference and still
                // counts as a successful read.
                out = Ref<T>(dynamic_cast<T*>(detail::ExternalAt(v, c)));
                return true;
            }
            // The field's address goes into the deferred callback, so the object or list element
            // holding it must not move before ResolveReferences.
            Ref<T>* target = &out;
            return detail::ReadObjectPath(v, c, [target](GameObject* object) { return Resolve(object, *target); });
        }
    }
    static nlohmann::json Write(const Ref<T>& v, WriteContext& c)
    {
        if (!v)
            return nullptr;
        // Assets are written by key. Objects go through PathOf, which names only the owning object
        // for a component; Resolve finds the component again by T.
        if constexpr (std::is_base_of_v<DataAsset, T>)
            return v->Key();
        else
            return c.PathOf(dynamic_cast<const Object*>(v.Get()));
    }

private:
    static bool Resolve(GameObject* object, Ref<T>& out);
};

// Plain records registered with Registry::Record.
template <class T>
struct Codec<T, std::enable_if_t<std::is_class_v<T> && !HasOwnForm<T>::value>> {
    static bool Read(const nlohmann::json& v, T& out, ReadContext& c)
    {
        // Reading an unregistered type is an error, whereas Write below produces an empty object
        // for it.
        const TypeInfo* type = detail::FindRecord(c, typeid(T));
        if (!type)
            return c.Fail("type is not registered as a record");
        return detail::ReadRecord(type, &out, v, c);
    }
    static nlohmann::json Write(const T& v, WriteContext& c)
    {
        return detail::WriteRecord(detail::FindRecordForWrite(typeid(T)), &v, c);
    }
};

}

#include "platform/core/Engine.h"

namespace engine {

// Runs from ResolveReferences with the object found at the path and picks the part that T asks
// for. It stays below the Engine.h include because its branches need the complete types.
template <class T>
bool Codec<Ref<T>>::Resolve(GameObject* object, Ref<T>& out)
{
    if (!object)
        return false;
    if constexpr (std::is_same_v<T, GameObject>) {
        out = Ref<T>(object);
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = Ref<T>(&object->GetTransform());
    } else if constexpr (std::is_same_v<T, Object>) {
        // A path cannot say which part was meant, so a plain Object reference binds to the
        // GameObject itself.
        out = Ref<T>(object);
    } else {
        T* found = object->GetComponent<T>();
        // Returning false makes ResolveReferences report the missing component, and out stays
        // null.
        if (!found)
            return false;
        out = Ref<T>(found);
    }
    return true;
}

}
