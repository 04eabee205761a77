#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/SceneEvent.h"
#include "platform/reflect/InlineFunction.h"

namespace engine {

class Component;
class DataAsset;
class Object;
class ReadContext;
class WriteContext;

enum class ArgKind { None, Bool, Int, Float, String };

// A named field: reads its value from JSON (reporting problems to the context) and writes it back.
struct FieldInfo {
    std::string Name;
    InlineFunction<bool(void* self, const nlohmann::json& value, ReadContext& context)> Read;
    InlineFunction<nlohmann::json(const void* self, WriteContext& context)> Write;
};

// A method callable by name (delayed calls, wired events), with at most one plain argument.
struct MethodInfo {
    std::string Name;
    ArgKind Arg = ArgKind::None;
    InlineFunction<void(void* self, const MethodArg& arg)> Call;
};

// What the registry knows of one component, data-asset or plain record type.
struct TypeInfo {
    enum class Kind { Component, DataAsset, Record };
    std::string Name;
    Kind TypeKind = Kind::Component;
    std::type_index Cpp = typeid(void);
    std::uint32_t Callbacks = 0;
    InlineFunction<std::unique_ptr<Component>()> CreateComponent;
    InlineFunction<std::unique_ptr<DataAsset>()> CreateAsset;
    // Pointer to the registered type inside an engine object (components, data assets).
    InlineFunction<void*(Object&)> FromObject;
    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    // A rule over the whole read value that no field sees alone (a count against the files shipped);
    // --check-content runs it after the fields are read, reporting through the context.
    InlineFunction<void(const void* self, ReadContext& context)> CheckContent;

    static TypeInfo Describe(std::string name, Kind kind, std::type_index cpp);
    const FieldInfo* FindField(const std::string& name) const;
    const MethodInfo* FindMethod(const std::string& name) const;
};

template <class T>
class TypeBuilder;

// Name → type table for components, data assets and records; filled by each subsystem's Register function.
class Registry {
public:
    template <class T>
    TypeBuilder<T> Component(const std::string& name);
    template <class T>
    TypeBuilder<T> Asset(const std::string& name);
    template <class T>
    TypeBuilder<T> Record(const std::string& name);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    std::vector<const TypeInfo*> All() const;

    // Calls a method by name on a component (or a data asset); false when it has none of that name.
    bool Call(Object& target, const std::string& method, const MethodArg& arg = {}) const;

    TypeInfo& Add(TypeInfo info);

    // Names of an enum's values in order, so content can write them as text.
    template <class E>
    void Enum(std::vector<std::string> names) { enums_[std::type_index(typeid(E))] = std::move(names); }
    const std::vector<std::string>* EnumNames(std::type_index type) const;

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, std::vector<std::string>> enums_;
    std::vector<std::unique_ptr<TypeInfo>> replaced_;
};

}

#include "platform/reflect/TypeBuilder.h"
