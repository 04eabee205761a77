#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace game {

// The static Instance of a singleton component: kept per engine, empty once its object is removed.
template <class T>
struct InstanceSlot {
    engine::Ref<T> Value;
};

template <class T>
T* InstanceOf()
{
    return engine::Engine::HasCurrent() ? engine::Statics<InstanceSlot<T>>().Value.Get() : nullptr;
}

template <class T>
void SetInstance(T* value)
{
    engine::Statics<InstanceSlot<T>>().Value = value;
}

}
