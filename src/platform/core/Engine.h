#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class Registry;
class Transform;
struct TypeInfo;

// A service that runs at fixed points of the frame (physics world, tweens, animation, drawing).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After every component's FixedUpdate, once per physics step.
    virtual void FixedStep() {}
    // After LateUpdate, once per frame.
    virtual void LateFrame() {}
    // After LateFrame; skipped by nothing, drawing systems decide themselves.
    virtual void Draw() {}
    // Just before the objects of a scene are removed for a scene load.
    virtual void BeforeSceneUnload() {}
};

// The live components of one exact type, in the order their objects and they were created.
struct TypeBucket {
    std::vector<Component*> Items;
};

// Builds the objects of a scene by name; the content layer installs one.
using SceneBuilder = std::function<bool(Engine&, const std::string& sceneName)>;

// Owns every object, component, clock, input state, registry and static of one game run.
// Creating a new Engine starts from a clean slate; only one exists at a time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Registry& GetRegistry() { return *registry_; }
    const TypeInfo* TypeOf(std::type_index type) const;
    template <class T>
    const TypeInfo* TypeOf() const { return TypeOf(std::type_index(typeid(T))); }

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    Input& GetInput() { return input_; }
    RandomSource& GetRandom() { return random_; }
    LayerTable& Layers() { return layers_; }

    // Runs one frame of this much real time (see DESIGN.md "One frame, in order").
    void Step(std::int64_t realTicks);
    void StepSeconds(double seconds) { Step(Time::ToTicks(seconds)); }

    // Objects.
    GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
    // Removal at the end of this frame, or after a delay in game seconds.
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    std::vector<GameObject*> RootObjects() const;
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Scenes.
    void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& BuildList() const { return buildList_; }
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // The load happens at the end of the frame; returns false for an unknown scene.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads at once (start-up, tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    int ActiveSceneIndex() const;
    // Raised after a scene's objects have been created and woken.
    Notification<const std::string&>& SceneLoaded() { return sceneLoaded_; }

    // Services.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system);
    template <class T>
    T* GetSystem() const;

    // Process-wide state of one type (singletons, static notifications), reset with the engine.
    template <class T>
    T& Statics();

    // Template building holds the lifecycle of a new tree until every field and reference is set;
    // releasing wakes it as if it had been created whole. Discarding removes a held tree silently.
    void HoldLifecycle(GameObject& object);
    void ReleaseLifecycle(GameObject& root);
    void DiscardHeld(GameObject& root);

    // Called by GameObject and Component; not for game code.
    void WakeComponent(Component& component);
    void ActivateHierarchy(GameObject& object);
    void DeactivateHierarchy(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void ListByType(Component& component);
    void UnlistByType(Component& component);
    void ScheduleInvoke(Component& owner, const std::string& method, float delay, float repeat);
    void CancelInvokes(const Component& owner, const std::string* method);
    bool HasInvoke(const Component& owner, const std::string& method) const;
    SequenceId StartSequence(Component& owner, Sequence sequence);
    void StopSequence(SequenceId id);
    void StopSequences(const Component& owner);
    void StopSequencesOf(const GameObject& object);
    bool IsSequenceRunning(SequenceId id) const;

private:
    struct Invocation;
    struct RunningSequence;
    enum UpdateList { kUpdate, kFixed, kLate, kListCount };

    // The buckets whose type is T or derives from it; a bucket is tested once it holds a component.
    struct TypeQuery {
        std::vector<TypeBucket*> Matching;
        std::vector<TypeBucket*> Untested;
        std::size_t Seen = 0;
    };
    template <class T>
    const std::vector<TypeBucket*>& BucketsOf() const;
    template <class T>
    static bool Counts(const T* component, bool includeInactive);
    static bool CreatedBefore(const Component* a, const Component* b);

    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    void RunStarts();
    void RunList(UpdateList list, void (Component::*hook)());
    void RunInvokes();
    void RunSequences(bool endOfFrame);
    bool ResumeSequence(RunningSequence& sequence);
    void PruneSequences();
    void FlushRemovals();
    void Remove(GameObject& object);
    void RemoveComponent(Component& component);
    void CompactLists();
    void ChangeScene(const std::string& name);

    std::unique_ptr<Registry> registry_;
    Clock clock_;
    Input input_;
    RandomSource random_;
    LayerTable layers_;
    // Declared before the objects so that components leaving at teardown still find their bucket.
    std::unordered_map<std::type_index, std::unique_ptr<TypeBucket>> buckets_;
    std::vector<TypeBucket*> bucketOrder_;
    mutable std::unordered_map<std::type_index, TypeQuery> queries_;
    std::uint64_t lastSerial_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[kListCount];
    bool listsDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::unique_ptr<Invocation>> invocations_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    SequenceId lastSequence_ = 0;
    std::uint64_t lastInvocation_ = 0;
    struct PendingRemoval {
        Ref<GameObject> object;
        std::int64_t dueGameTicks;
    };
    std::vector<PendingRemoval> removals_;
    std::vector<Ref<Component>> componentRemovals_;
    std::vector<std::string> buildList_;
    SceneBuilder sceneBuilder_;
    std::string activeScene_;
    std::string pendingScene_;
    Notification<const std::string&> sceneLoaded_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::map<std::type_index, std::shared_ptr<void>> statics_;
};

template <class T>
T& Engine::AddSystem(std::unique_ptr<T> system)
{
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
}

template <class T>
T* Engine::GetSystem() const
{
    for (const auto& system : systems_)
        if (T* match = dynamic_cast<T*>(system.get()))
            return match;
    return nullptr;
}

template <class T>
T& Engine::Statics()
{
    auto found = statics_.find(std::type_index(typeid(T)));
    if (found == statics_.end())
        found = statics_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
    return *static_cast<T*>(found->second.get());
}

// Shorthand for Engine::Current().Statics<T>().
template <class T>
T& Statics() { return Engine::Current().Statics<T>(); }

}

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

template <class T>
const std::vector<TypeBucket*>& Engine::BucketsOf() const
{
    TypeQuery& query = queries_[std::type_index(typeid(T))];
    for (; query.Seen < bucketOrder_.size(); ++query.Seen)
        query.Untested.push_back(bucketOrder_[query.Seen]);
    std::erase_if(query.Untested, [&query](TypeBucket* bucket) {
        if (bucket->Items.empty())
            return false;
        if (dynamic_cast<T*>(bucket->Items.front()))
            query.Matching.push_back(bucket);
        return true;
    });
    return query.Matching;
}

inline bool Engine::CreatedBefore(const Component* a, const Component* b)
{
    const std::uint64_t objectA = a->object_->serial_;
    const std::uint64_t objectB = b->object_->serial_;
    return objectA != objectB ? objectA < objectB : a->serial_ < b->serial_;
}

template <class T>
bool Engine::Counts(const T* component, bool includeInactive)
{
    const GameObject& object = component->Object();
    return !component->destroyed_ && !object.IsDestroyed() && (includeInactive || object.ActiveInHierarchy());
}

// Objects in creation order, and each object's components in their order, as a walk over every
// object would find them.
template <class T>
T* Engine::FindComponent(bool includeInactive) const
{
    Component* first = nullptr;
    for (const TypeBucket* bucket : BucketsOf<T>())
        for (Component* each : bucket->Items) {
            if (first && CreatedBefore(first, each))
                break;
            if (Counts(each, includeInactive)) {
                first = each;
                break;
            }
        }
    return static_cast<T*>(dynamic_cast<T*>(first));
}

template <class T>
std::vector<T*> Engine::FindComponents(bool includeInactive) const
{
    std::vector<Component*> found;
    const std::vector<TypeBucket*>& buckets = BucketsOf<T>();
    for (const TypeBucket* bucket : buckets)
        for (Component* each : bucket->Items)
            if (Counts(each, includeInactive))
                found.push_back(each);
    if (buckets.size() > 1)
        std::sort(found.begin(), found.end(), CreatedBefore);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (Component* each : found)
        typed.push_back(dynamic_cast<T*>(each));
    return typed;
}

}
