/*
 * Carries out attaching components and switching objects on and off. An object is effectively
 * active when its own flag and those of all its ancestors are set, and the engine is told to wake,
 * activate or deactivate only when that combined state calls for it and no template hold is on.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace engine {
GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    for (const Transform* at = &transform_; at; at = at->Parent())
        if (!at->Owner().activeSelf_)
            return false;
    return true;
}

bool GameObject::MayHearContacts() const { return (callbacks_ & kHearsContacts) != 0; }

Component& GameObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo* type, std::uint32_t callbacks)
{
    Component& added = *component;
    added.object_ = this;
    added.type_ = type;
    added.callbacks_ = callbacks;
    callbacks_ |= callbacks;
    components_.push_back(std::move(component));
    engine_.ListByType(added);
    if (!lifecycleHeld_ && ActiveInHierarchy())
        engine_.WakeComponent(added);
    return added;
}

void GameObject::SetActive(bool value)
{
    if (value == activeSelf_)
        return;
    // Under an inactive parent the new flag is stored alone, because the effective state is false
    // before and after.
    const bool parentActive = !transform_.Parent() || transform_.Parent()->Owner().ActiveInHierarchy();
    activeSelf_ = value;
    if (!parentActive || lifecycleHeld_)
        return;
    if (value)
        engine_.ActivateHierarchy(*this);
    else
        engine_.DeactivateHierarchy(*this);
}

}
