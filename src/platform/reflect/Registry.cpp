/*
 * Keeps the tables that describe types at run time, found by name or by C++ type, and calls a
 * method on an object by its name. Each TypeInfo sits in its own heap allocation owned by the name
 * table, so pointers given out survive later registrations. The type table only points at those
 * entries.
 */
#include "platform/reflect/Registry.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

TypeInfo TypeInfo::Describe(std::string name, Kind kind, std::type_index cpp)
{
    TypeInfo info;
    info.Name = std::move(name);
    info.TypeKind = kind;
    info.Cpp = cpp;
    return info;
}

const FieldInfo* TypeInfo::FindField(const std::string& name) const
{
    // The first match wins here, the reverse of FindMethod.
    for (const FieldInfo& field : Fields)
        if (field.Name == name)
            return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const
{
    // Later entries win, so a type's own method hides an inherited one of the same name.
    for (auto it = Methods.rbegin(); it != Methods.rend(); ++it)
        if (it->Name == name)
            return &*it;
    return nullptr;
}

TypeInfo& Registry::Add(TypeInfo info)
{
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // Taken before the pointer is moved into the map; the move changes the owner, not the address,
    // so the returned reference stays good.
    TypeInfo& added = *owned;
    auto same = byName_.find(added.Name);
    if (same != byName_.end()) {
        Log::Warning("registry: type '" + added.Name + "' registered twice");
        // Types registered since may inherit its fields, which they reach through its table.
        replaced_.push_back(std::move(same->second));
    }
    // The newest registration answers both lookups.
    byType_[added.Cpp] = &added;
    byName_[added.Name] = std::move(owned);
    return added;
}

const TypeInfo* Registry::Find(const std::string& name) const
{
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const
{
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Registry::All() const
{
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_)
        all.push_back(info.get());
    return all;
}

const std::vector<std::string>* Registry::EnumNames(std::type_index type) const
{
    auto found = enums_.find(type);
    return found == enums_.end() ? nullptr : &found->second;
}

bool Registry::Call(Object& target, const std::string& method, const MethodArg& arg) const
{
    // A component's own Type() comes first; other objects, or a component without one, are looked
    // up by their dynamic C++ type.
    const TypeInfo* type = nullptr;
    if (auto* component = dynamic_cast<engine::Component*>(&target))
        type = component->Type();
    if (!type)
        type = Find(std::type_index(typeid(target)));
    if (!type || !type->FromObject)
        return false;
    const MethodInfo* info = type->FindMethod(method);
    if (!info)
        return false;
    // FromObject converts the Object to the pointer form the method table expects. True means that
    // the method was found and called.
    info->Call(type->FromObject(target), arg);
    return true;
}

}
