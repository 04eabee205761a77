/*
 * Holds a scene object's state and answers component queries on it, its descendants and its
 * ancestors. The templated AddComponent builds a component and hands it, with its type and
 * callback mask, to the overload that attaches it. Queries then test the list by dynamic_cast, so
 * asking for a base class or interface also finds derived components. Components marked destroyed
 * may still be in the list, and the queries skip them.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

// Forward declarations suffice up here. Engine.h includes this header in turn, so it is pulled in
// after the class, just ahead of the template bodies that need the full types.
class Component;
class Engine;

// A scene object: a name, a layer, an active flag, a transform and its components.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& GetEngine() const { return engine_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    // Marked for removal; it still exists until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    T& AddComponent();
    Component& AddComponent(std::unique_ptr<Component> component, const struct TypeInfo* type, std::uint32_t callbacks);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Whether a component ever added here has one of the contact hooks.
    bool MayHearContacts() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // GetComponents without the list: for the interface's every-frame walks.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Children are walked depth-first, this object first.
    template <class Fn>
    void ForEachInHierarchy(Fn&& fn, bool includeInactive = true);

private:
    friend class Engine;
    friend class Component;
    friend class Transform;

    Engine& engine_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool survivesLoad_ = false;
    bool removing_ = false;
    // While a template builds the tree, lifecycle calls wait until the whole tree exists.
    bool lifecycleHeld_ = false;
    // Creation order among the engine's objects (searches by type keep it).
    std::uint64_t serial_ = 0;
    // AddComponent ors each new component's mask in, so adding masks 1 and 2 leaves 3.
    std::uint32_t callbacks_ = 0;
    // Declared before the components, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}

#include "platform/core/Engine.h"

namespace engine {

template <class T>
T& GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AddComponent(std::make_unique<T>(), engine_.TypeOf<T>(), CallbackMaskOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const
{
    // With several matches, the one added first wins.
    for (const auto& component : components_)
        if (!component->destroyed_)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components_)
        if (!component->destroyed_)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    return found;
}

template <class T, class Fn>
void GameObject::ForEachComponent(Fn&& fn) const
{
    // The callback must not add components to this object, since growing the vector would
    // invalidate the loop.
    for (const auto& component : components_)
        if (!component->destroyed_)
            if (T* match = dynamic_cast<T*>(component.get()))
                fn(*match);
}

template <class Fn>
void GameObject::ForEachInHierarchy(Fn&& fn, bool includeInactive)
{
    // Tests this object's own flag, not its ancestors: a walk begun at an active object under an
    // inactive parent still visits it.
    if (!includeInactive && !activeSelf_)
        return;
    fn(*this);
    // The child list is read afresh on each round, so a child appended by the callback is visited
    // too.
    for (std::size_t i = 0; i < transform_.Children().size(); ++i)
        transform_.Children()[i]->Owner().ForEachInHierarchy(fn, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    // The whole parent chain counts here, so a search begun under an inactive parent finds
    // nothing.
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    // Depth-first: with children A and B, a match on a child of A is returned before one on B.
    for (Transform* child : transform_.Children()) {
        if (!includeInactive && !child->Owner().activeSelf_)
            continue;
        if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    // The walk is told to visit everything and the lambda filters by effective state, which
    // includes the ancestors above the starting object. The const_cast is needed because the walk
    // is non-const.
    const_cast<GameObject*>(this)->ForEachInHierarchy([&](GameObject& object) {
        if (!includeInactive && !object.ActiveInHierarchy())
            return;
        for (T* match : object.GetComponents<T>())
            found.push_back(match);
    }, true);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    // Starts at this object, so its own component wins over a parent's; active flags are not
    // consulted.
    for (const Transform* at = &transform_; at; at = at->Parent())
        if (T* found = at->Owner().GetComponent<T>())
            return found;
    return nullptr;
}

}
