/*
 * Turns C++ members into entries the registry can use by name: fields that read and write JSON,
 * and methods that take at most one argument. Registry's Component, Asset and Record templates
 * fill a TypeInfo, hand it to Add, and return a builder that goes on writing into the stored
 * entry. Each chained call appends to that entry at once, so there is no closing step. The stored
 * callables take an untyped self pointer, so the caller must pass the address of the registered
 * type itself, which FromObject yields for components and assets. A base type has to be registered
 * before a derived type inherits from it.
 */
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/reflect/Codec.h"
#include "platform/reflect/Registry.h"

namespace engine {

// Fluent registration of one type's fields and by-name methods.
template <class T>
class TypeBuilder {
public:
    // Holds references only, so the registry and the entry must outlive the chain of calls.
    TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // V is deduced from the member pointer, which picks the Codec at compile time; a field of a
    // new type needs a Codec for it before it can be registered.
    template <class V>
    TypeBuilder& Field(const std::string& name, V T::*member)
    {
        info_.Fields.push_back({
            name,
            [member](void* self, const nlohmann::json& value, ReadContext& context) {
                return Codec<V>::Read(value, static_cast<T*>(self)->*member, context);
            },
            [member](const void* self, WriteContext& context) {
                return Codec<V>::Write(static_cast<const T*>(self)->*member, context);
            },
        });
        return *this;
    }

    // The overloads differ in the parameter type of the member pointer, which also fixes the
    // ArgKind recorded beside the name.
    TypeBuilder& Method(const std::string& name, void (T::*method)())
    {
        info_.Methods.push_back({name, ArgKind::None, [method](void* self, const MethodArg&) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*method)(bool))
    {
        info_.Methods.push_back({name, ArgKind::Bool, [method](void* self, const MethodArg& arg) {
            (static_cast<T*>(self)->*method)(ArgAs<bool>(arg));
        }});
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*method)(int))
    {
        info_.Methods.push_back({name, ArgKind::Int, [method](void* self, const MethodArg& arg) {
            (static_cast<T*>(self)->*method)(ArgAs<int>(arg));
        }});
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*method)(float))
    {
        info_.Methods.push_back({name, ArgKind::Float, [method](void* self, const MethodArg& arg) {
            (static_cast<T*>(self)->*method)(ArgAs<float>(arg));
        }});
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*method)(const std::string&))
    {
        info_.Methods.push_back({name, ArgKind::String, [method](void* self, const MethodArg& arg) {
            (static_cast<T*>(self)->*method)(ArgAs<std::string>(arg));
        }});
        return *this;
    }

    // Inherits the fields and methods of an already registered base type.
    template <class Base>
    TypeBuilder& Inherits()
    {
        // Checked at compile time because the lambdas below cast from T to Base.
        static_assert(std::is_base_of_v<Base, T>);
        const TypeInfo* base = registry_.Find<Base>();
        // An unregistered base adds nothing and reports nothing, so a wrong registration order
        // shows up only as missing fields and methods.
        if (!base)
            return *this;
        // The base's entries are reached through its table, which the registry keeps for its own life.
        for (std::size_t index = 0; index < base->Fields.size(); ++index) {
            info_.Fields.push_back({
                base->Fields[index].Name,
                [base, index](void* self, const nlohmann::json& value, ReadContext& context) {
                    // The void pointer is a T, so it goes back to T first and then to Base; with
                    // several bases the Base part may lie at another address, and a direct cast
                    // would miss it.
                    return base->Fields[index].Read(static_cast<Base*>(static_cast<T*>(self)), value, context);
                },
                [base, index](const void* self, WriteContext& context) {
                    return base->Fields[index].Write(static_cast<const Base*>(static_cast<const T*>(self)), context);
                },
            });
        }
        // Only the entries present now are taken over; what the base gains later is not.
        // CheckContent is not inherited either.
        for (std::size_t index = 0; index < base->Methods.size(); ++index) {
            const MethodInfo& method = base->Methods[index];
            info_.Methods.push_back({method.Name, method.Arg, [base, index](void* self, const MethodArg& arg) {
                base->Methods[index].Call(static_cast<Base*>(static_cast<T*>(self)), arg);
            }});
        }
        return *this;
    }

    // Holds a single check, so a second call replaces the first.
    TypeBuilder& ContentCheck(void (*check)(const T& self, ReadContext& context))
    {
        info_.CheckContent = [check](const void* self, ReadContext& context) { check(*static_cast<const T*>(self), context); };
        return *this;
    }

    TypeInfo& Info() { return info_; }

private:
    template <class A>
    static A ArgAs(const MethodArg& arg)
    {
        // An argument of the exact type passes through unchanged; the conversions below are for
        // content that gives another numeric type, such as the int 2 for a float parameter.
        if (const A* exact = std::get_if<A>(&arg))
            return *exact;
        // Numbers and bools convert among themselves by static_cast: 2.7 becomes 2 for an int
        // method, and 3 becomes true for a bool one.
        if constexpr (std::is_arithmetic_v<A>) {
            if (const int* asInt = std::get_if<int>(&arg))
                return static_cast<A>(*asInt);
            if (const float* asFloat = std::get_if<float>(&arg))
                return static_cast<A>(*asFloat);
            if (const bool* asBool = std::get_if<bool>(&arg))
                return static_cast<A>(*asBool);
        }
        // No conversion applies, as with a number for a string method or no argument at all: the
        // method still runs, with zero, false or an empty string.
        return A{};
    }

    Registry& registry_;
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Registry::Component(const std::string& name)
{
    TypeInfo info = TypeInfo::Describe(name, TypeInfo::Kind::Component, typeid(T));
    info.Callbacks = CallbackMaskOf<T>();
    // An abstract type gets no factory but can still be registered and serve as a base for
    // Inherits. The engine:: prefix is needed because Component alone names this member template
    // here.
    if constexpr (!std::is_abstract_v<T>)
        info.CreateComponent = [] { return std::unique_ptr<engine::Component>(new T()); };
    // An unchecked downcast: the object must really be a T.
    info.FromObject = [](Object& object) -> void* { return static_cast<T*>(static_cast<engine::Component*>(&object)); };
    return TypeBuilder<T>(*this, Add(std::move(info)));
}

template <class T>
TypeBuilder<T> Registry::Asset(const std::string& name)
{
    TypeInfo info = TypeInfo::Describe(name, TypeInfo::Kind::DataAsset, typeid(T));
    if constexpr (!std::is_abstract_v<T>)
        info.CreateAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
    info.FromObject = [](Object& object) -> void* { return static_cast<T*>(static_cast<DataAsset*>(&object)); };
    return TypeBuilder<T>(*this, Add(std::move(info)));
}

template <class T>
TypeBuilder<T> Registry::Record(const std::string& name)
{
    // Records get neither a factory nor FromObject, so their address has to come from whoever
    // holds them.
    return TypeBuilder<T>(*this, Add(TypeInfo::Describe(name, TypeInfo::Kind::Record, typeid(T))));
}

}
