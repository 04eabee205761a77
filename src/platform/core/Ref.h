/*
 * Pairs a raw pointer with the target's shared AliveToken, so a handle can outlive its object: the
 * token stays allocated while a Ref holds it, and reads go through Get(), which checks the flag
 * before giving out the pointer.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

// Weak handle to an engine object (or an interface it implements); reads as null once the object is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    // Copies the token but takes the pointer through Get(), so converting a dead handle yields one
    // that also reads as null.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token_(other.TokenOf()), target_(other.Get()) {}

    T* Get() const { return token_ && token_->Alive ? target_ : nullptr; }
    // Null for an empty or dead handle, so test the handle before using -> or *.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }

    const std::shared_ptr<AliveToken>& TokenOf() const { return token_; }

private:
    void Reset(T* target)
    {
        if (!target)
            return;
        // An interface T that does not derive from Object is cross-cast to find its token, which
        // needs a polymorphic T; a target that is no Object leaves the handle null.
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        if (!object)
            return;
        token_ = object->Token();
        target_ = target;
    }

    std::shared_ptr<AliveToken> token_;
    T* target_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* target) { return Ref<T>(target); }

}
