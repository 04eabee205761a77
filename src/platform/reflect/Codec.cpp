/*
 * Turns JSON into field values and back, and ties object references together in a second pass. The
 * detail readers return false after recording an error through ReadContext::Fail, and lists and
 * records carry on past a bad entry so one load can report several problems. References found on
 * the way are queued by ReadObjectPath and bound by ResolveReferences, which has to run once the
 * objects exist and before the storage being filled moves. Writing mirrors this:
 * WriteContext::PathOf gives a path below the root or a numbered marker into Externals.
 */
#include "platform/reflect/Codec.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace engine {

// ---- contexts ----

std::string ReadContext::Pointer() const
{
    // Joins the tokens as a JSON pointer: the stack "Fields", "a/b", "2" gives "/Fields/a~1b/2".
    // An empty stack gives an empty string, the pointer to the whole document.
    std::string pointer;
    for (const std::string& token : pointer_) {
        pointer += '/';
        for (char c : token) {
            // Escaping works character by character, so the '~' put in for a '/' is not escaped a
            // second time.
            if (c == '~')
                pointer += "~0";
            else if (c == '/')
                pointer += "~1";
            else
                pointer += c;
        }
    }
    return pointer;
}

// Records the message at the current file and pointer. The result is false so that a reader can
// report and leave with one return statement.
bool ReadContext::Fail(const std::string& message)
{
    errors_.push_back({file_, Pointer(), message});
    return false;
}

void ReadContext::DeferReference(const std::string& path, std::function<bool(GameObject*)> apply)
{
    // The base and the pointer text are captured now, because both will have changed by the time
    // ResolveReferences runs. The callback usually holds a raw pointer to the field it fills, so
    // that field must stay in place until then.
    deferred_.push_back({path, base_, Pointer(), std::move(apply)});
}

namespace {
GameObject* FindByPath(GameObject* base, const std::vector<GameObject*>& roots, const std::string& path)
{
    // With a base, the whole path is looked up below it and the scene roots are not tried.
    if (base) {
        Transform* found = base->GetTransform().Find(path);
        return found ? &found->Owner() : nullptr;
    }
    // Without a base the first segment names a root: "Room/Door/Lock" picks the root "Room" and
    // searches it for "Door/Lock". With no slash, substr takes the whole path as the root's name.
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->Name() != first)
            continue;
        if (slash == std::string::npos)
            return root;
        Transform* found = root->GetTransform().Find(path.substr(slash + 1));
        // A miss moves on to the next root, so two roots may share a name and the first one
        // holding the rest of the path wins.
        if (found)
            return &found->Owner();
    }
    return nullptr;
}
}

void ReadContext::ResolveReferences()
{
    // The queue is swapped out first, so a callback that defers another reference appends to a
    // fresh list instead of the one being walked. It also means a second call does not apply the
    // same references again.
    std::vector<Deferred> pending;
    pending.swap(deferred_);
    for (Deferred& each : pending) {
        GameObject* found = FindByPath(each.base, SceneRoots, each.path);
        if (!found) {
            errors_.push_back({file_, each.pointer, "no object at path '" + each.path + "'"});
            continue;
        }
        // The callback returns false when the object exists but lacks the wanted component, which
        // is a different error from a missing path.
        if (!each.apply(found))
            errors_.push_back({file_, each.pointer, "object '" + each.path + "' has no component of the referenced type"});
    }
}

// Gives null for no target, a path for something at or below the root, and an external marker for
// the rest. A component or transform is written as its owner's path, so the reader must know from
// the field's type which part to pick.
nlohmann::json WriteContext::PathOf(const Object* target)
{
    if (!target)
        return nullptr;
    // An Object that is neither a GameObject, a Component nor a Transform leaves this null and
    // ends up as an external.
    const GameObject* object = dynamic_cast<const GameObject*>(target);
    if (!object) {
        if (auto* component = dynamic_cast<const Component*>(target))
            object = &component->Object();
        else if (auto* transform = dynamic_cast<const Transform*>(target))
            object = &transform->Owner();
    }
    // The loop below stops only on reaching the root, so it depends on this test having shown that
    // the root is an ancestor.
    if (object && root_ && object->GetTransform().IsChildOf(root_->GetTransform())) {
        std::vector<std::string> names;
        for (const Transform* at = &object->GetTransform(); at != &root_->GetTransform(); at = at->Parent())
            names.push_back(at->Owner().Name());
        // No names were collected because the target sits on the root itself.
        if (names.empty())
            return ".";
        // Names were gathered from the object upwards, so they are joined in reverse: "Hand",
        // "Arm" becomes "Arm/Hand".
        std::string path;
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            path += (path.empty() ? "" : "/") + *it;
        return path;
    }
    // The marker number is the position in Externals, so entries must not be removed or reordered
    // before the reader uses them. The target itself is kept here, not its owner, and an object
    // referred to twice gets two entries.
    Externals.push_back(Ref<Object>(const_cast<Object*>(target)));
    return {{"$external", Externals.size() - 1}};
}

namespace detail {

// ---- plain forms ----

bool ReadFloats(const nlohmann::json& value, float* out, int count, ReadContext& context, const char* what)
{
    // The count must match exactly; missing numbers are not filled in. The what text goes into the
    // error message.
    if (!value.is_array() || static_cast<int>(value.size()) != count)
        return context.Fail(std::string("expected ") + what + " of " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return context.Fail(std::string("expected ") + what + " of " + std::to_string(count) + " numbers");
        // Written straight to out, so when a later element is not a number the earlier ones have
        // already been replaced.
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

bool ReadQuat(const nlohmann::json& value, glm::quat& out, ReadContext& context)
{
    // The length of the array selects the form: three numbers are Euler angles, and anything else
    // has to pass as four numbers in x, y, z, w order.
    if (value.is_array() && value.size() == 3) {
        glm::vec3 euler;
        if (!ReadFloats(value, &euler.x, 3, context, "Euler angles"))
            return false;
        out = EulerToQuat(euler);
        return true;
    }
    float xyzw[4];
    if (!ReadFloats(value, xyzw, 4, context, "a rotation (3 Euler angles or x, y, z, w)"))
        return false;
    // glm's quaternion constructor takes w first, while the JSON has it last.
    glm::quat q(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    const float length = glm::length(q);
    // Dividing by a length near zero would fill the rotation with infinities or NaN. The finite
    // check is separate because a NaN length is not less than the threshold.
    if (length < 1e-6f || !std::isfinite(length))
        return context.Fail("rotation quaternion has no length");
    // Input need not be normalised: [0, 0, 0, 2] has length 2 and is stored as the identity, w =
    // 1.
    out = q / length;
    return true;
}

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Lets ReadColor tell a bad character from a real digit, whose value is 0 to 15.
    return -1;
}
}

bool ReadColor(const nlohmann::json& value, Color& color, ReadContext& context)
{
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            return context.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
        // Alpha starts at 1, so the six-digit form gives an opaque colour.
        float channels[4] = {1, 1, 1, 1};
        // Each step takes two digits after the '#'. For "#FF8000", i = 0 reads FF as 255/255 = 1,
        // i = 2 reads 80 as 128/255, about 0.5, and i = 4 reads 00 as 0; i / 2 is the channel.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            const int high = HexDigit(text[i + 1]);
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                return context.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    // Array colours are taken as they stand, with no division by 255 and no clamping, so values
    // above 1 pass through.
    if (value.is_array() && value.size() == 3) {
        float rgb[3];
        if (!ReadFloats(value, rgb, 3, context, "a colour"))
            return false;
        color = {rgb[0], rgb[1], rgb[2], 1.0f};
        return true;
    }
    // Other input must be four numbers, the form Codec<Color> writes; ReadFloats reports whatever
    // does not fit.
    float rgba[4];
    if (!ReadFloats(value, rgba, 4, context, "a colour"))
        return false;
    color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

bool ReadCurve(const nlohmann::json& value, Curve& curve, ReadContext& context)
{
    // Takes a bare list or an object holding it under "keys". Both arms refer into value, so
    // nothing is copied.
    const nlohmann::json& keys = value.is_object() && value.contains("keys") ? value["keys"] : value;
    if (!keys.is_array())
        return context.Fail("expected a curve: a list of [time, value, in, out] keys");
    std::vector<Curve::Key> parsed;
    for (const nlohmann::json& key : keys) {
        // A two-number key keeps zero for both tangents: [1, 5] becomes time 1, value 5, in 0, out
        // 0.
        float numbers[4] = {0, 0, 0, 0};
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            return context.Fail("expected a curve key [time, value] or [time, value, in, out]");
        if (!ReadFloats(key, numbers, static_cast<int>(key.size()), context, "a curve key"))
            return false;
        parsed.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    // Assigned only after every key has parsed, so a failed read leaves the old curve untouched.
    curve = Curve(std::move(parsed));
    return true;
}

// Writes the four-number key form, which ReadCurve accepts as a bare list.
nlohmann::json WriteCurve(const Curve& curve)
{
    nlohmann::json keys = nlohmann::json::array();
    for (const Curve::Key& key : curve.Keys())
        keys.push_back({key.Time, key.Value, key.InTangent, key.OutTangent});
    return keys;
}

bool ReadEnum(std::type_index type, const nlohmann::json& value, int& out, ReadContext& context)
{
    // Null when no names were registered for the enum. Then integers are accepted without a range
    // check and names cannot be read at all.
    const std::vector<std::string>* names = context.GetRegistry().EnumNames(type);
    if (value.is_number_integer()) {
        out = value.get<int>();
        if (names && (out < 0 || out >= static_cast<int>(names->size())))
            return context.Fail("enum value " + std::to_string(out) + " is out of range");
        return true;
    }
    if (!value.is_string() || !names)
        return context.Fail("expected an enum value");
    auto found = std::find(names->begin(), names->end(), value.get<std::string>());
    if (found == names->end())
        return context.Fail("unknown enum value '" + value.get<std::string>() + "'");
    // The position in the name list is the value: with the names A, B, C, the text "C" gives 2.
    // Names must therefore be registered in the enum's order, starting at 0 with no gaps.
    out = static_cast<int>(found - names->begin());
    return true;
}

nlohmann::json WriteEnum(std::type_index type, int value)
{
    // A WriteContext carries no registry, so the running engine's is used. A value without a name
    // is written as its number.
    const std::vector<std::string>* names = Engine::Current().GetRegistry().EnumNames(type);
    if (names && value >= 0 && value < static_cast<int>(names->size()))
        return (*names)[static_cast<std::size_t>(value)];
    return value;
}

// ---- records ----

const TypeInfo* FindRecord(const ReadContext& context, std::type_index type) { return context.GetRegistry().Find(type); }
// May return null for an unregistered type, which WriteRecord turns into an empty object.
const TypeInfo* FindRecordForWrite(std::type_index type) { return Engine::Current().GetRegistry().Find(type); }

// Fills only the fields present in the JSON; the others keep the values they had. The type must
// not be null and self must point to an object of that type.
bool ReadRecord(const TypeInfo* type, void* self, const nlohmann::json& value, ReadContext& context)
{
    if (!value.is_object())
        return context.Fail("expected an object of type " + type->Name);
    bool ok = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const FieldInfo* field = type->FindField(it.key());
        context.Push(it.key());
        // The call stands before "&& ok", here and below, so later fields are still read and
        // reported after one has failed.
        if (!field)
            ok = context.Fail("unknown field '" + it.key() + "' of " + type->Name) && ok;
        else
            ok = field->Read(self, it.value(), context) && ok;
        context.Pop();
    }
    return ok;
}

nlohmann::json WriteRecord(const TypeInfo* type, const void* self, WriteContext& context)
{
    nlohmann::json object = nlohmann::json::object();
    if (!type)
        return object;
    for (const FieldInfo& field : type->Fields)
        object[field.Name] = field.Write(self, context);
    return object;
}

// ---- references ----

bool ReadObjectPath(const nlohmann::json& value, ReadContext& context, std::function<bool(GameObject*)> apply)
{
    // A true result means only that the path had the right form. Whether the object exists is
    // found out in ResolveReferences.
    std::string path;
    if (value.is_string())
        path = value.get<std::string>();
    else if (value.is_object() && value.contains("path") && value["path"].is_string())
        path = value["path"].get<std::string>();
    else
        return context.Fail("expected an object path");
    context.DeferReference(path, std::move(apply));
    return true;
}

// Callers check that "$external" is present first, since a const lookup of a missing key is not
// allowed. A missing table, a wrong kind of number or an index past the end gives null without an
// error: with two externals, index 2 is already out.
Object* ExternalAt(const nlohmann::json& value, ReadContext& context)
{
    if (!context.Externals || !value["$external"].is_number_unsigned())
        return nullptr;
    const std::size_t index = value["$external"].get<std::size_t>();
    return index < context.Externals->size() ? (*context.Externals)[index].Get() : nullptr;
}

std::shared_ptr<DataAsset> ReadAsset(const nlohmann::json& value, std::type_index type, ReadContext& context)
{
    if (!value.is_string()) {
        context.Fail("expected a data asset key");
        return nullptr;
    }
    if (!context.Content()) {
        context.Fail("data assets cannot be read here");
        return nullptr;
    }
    std::string error;
    // The loader's own error text becomes the message, placed at the field being read.
    std::shared_ptr<DataAsset> asset = context.Content()->LoadDataAsset(value.get<std::string>(), type, error);
    if (!asset)
        context.Fail(error);
    return asset;
}

// ---- events ----

bool ReadSceneEvent(const nlohmann::json& value, SceneEvent& event, ReadContext& context)
{
    if (!value.is_array())
        return context.Fail("expected a list of listeners");
    event.Wired.clear();
    // Sized once before the loop because the callbacks below keep pointers to the elements. Wired
    // must not grow or shrink until ResolveReferences has run.
    event.Wired.resize(value.size());
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& entry = value[i];
        context.Push(i);
        WiredListener& listener = event.Wired[i];
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string() ||
            !entry.contains("component") || !entry["component"].is_string()) {
            ok = context.Fail("a listener needs \"target\", \"component\" and \"method\"");
            // The early exit needs its own Pop, or later messages would carry this listener's
            // index in front.
            context.Pop();
            continue;
        }
        listener.ComponentType = entry["component"].get<std::string>();
        listener.Method = entry["method"].get<std::string>();
        if (entry.contains("arg")) {
            const nlohmann::json& arg = entry["arg"];
            // The integer test has to precede the general number test, which integers pass as
            // well: 3 is stored as an int, 3.5 as a float. Other kinds leave Arg as it was
            // constructed.
            if (arg.is_boolean())
                listener.Arg = arg.get<bool>();
            else if (arg.is_number_integer())
                listener.Arg = arg.get<int>();
            else if (arg.is_number())
                listener.Arg = arg.get<float>();
            else if (arg.is_string())
                listener.Arg = arg.get<std::string>();
        }
        const std::string componentType = listener.ComponentType;
        const std::string method = listener.Method;
        // A null type stands for the GameObject itself, which is not looked up in the registry and
        // accepts only SetActive.
        const TypeInfo* type = componentType == "GameObject" ? nullptr : context.GetRegistry().Find(componentType);
        if (componentType != "GameObject" && !type) {
            ok = context.Fail("unknown component '" + componentType + "'");
        } else if (type && !type->FindMethod(method)) {
            ok = context.Fail(componentType + " has no method '" + method + "'");
        } else if (!type && method != "SetActive") {
            ok = context.Fail("GameObject has no method '" + method + "'");
        }
        // A listener with no target refers to the base object itself.
        const nlohmann::json target = entry.contains("target") ? entry["target"] : nlohmann::json(".");
        WiredListener* slot = &listener;
        if (target.is_object() && target.contains("$external")) {
            Object* external = ExternalAt(target, context);
            GameObject* object = dynamic_cast<GameObject*>(external);
            // An external is bound at once, since it already exists. If nothing matches, Target
            // stays unset and no error is recorded, unlike the path form below.
            if (object && type)
                for (const auto& component : object->Components())
                    if (component->Type() == type)
                        slot->Target = Ref<Object>(component.get());
            if (object && !type)
                slot->Target = Ref<Object>(object);
        } else {
            // The callback picks the first component whose registered type matches, when
            // references are resolved; returning false there produces the missing component error.
            ok = ReadObjectPath(target, context, [slot, type](GameObject* object) {
                if (!type) {
                    slot->Target = Ref<Object>(object);
                    return true;
                }
                for (const auto& component : object->Components())
                    if (component->Type() == type) {
                        slot->Target = Ref<Object>(component.get());
                        return true;
                    }
                return false;
            }) && ok;
        }
        context.Pop();
    }
    return ok;
}

nlohmann::json WriteSceneEvent(const SceneEvent& event, WriteContext& context)
{
    nlohmann::json listeners = nlohmann::json::array();
    for (const WiredListener& listener : event.Wired) {
        Object* target = listener.Target.Get();
        // The owner is written, not the component, because the component's type has its own entry.
        // This also makes an external hold a GameObject, which is what ReadSceneEvent casts to.
        GameObject* object = dynamic_cast<GameObject*>(target);
        if (auto* component = dynamic_cast<Component*>(target))
            object = &component->Object();
        nlohmann::json entry = {{"target", context.PathOf(object)}, {"component", listener.ComponentType}, {"method", listener.Method}};
        std::visit([&entry](const auto& arg) {
            using A = std::decay_t<decltype(arg)>;
            // An empty argument is left out, so reading it back gives no argument again.
            if constexpr (!std::is_same_v<A, std::monostate>)
                entry["arg"] = arg;
        }, listener.Arg);
        listeners.push_back(entry);
    }
    return listeners;
}

}
}
