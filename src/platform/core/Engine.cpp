/*
 * Runs the frame and owns the objects, delayed calls, coroutines and scene changes. Step is the
 * path through a frame: input and clock, fixed steps, updates, delayed calls, sequences, late
 * updates, drawing, then removals and a pending scene change. Callbacks may stop or destroy things
 * while a list is being walked, so many operations only mark or queue, and FlushRemovals,
 * CompactLists, RunInvokes and PruneSequences erase afterwards. Delayed calls and sequences hold
 * their component through a Ref, so they are dropped once it is gone.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace engine {
namespace {
// The engine constructed last; its destructor clears this only if no newer engine has taken the
// place.
Engine* current = nullptr;
}

// One delayed call, timed in game ticks. A negative repeatTicks means it runs once, and order
// settles ties between calls due at the same tick.
struct Engine::Invocation {
    Ref<Component> owner;
    std::string method;
    std::int64_t dueTicks = 0;
    std::int64_t repeatTicks = -1;
    std::uint64_t order = 0;
    bool cancelled = false;
};

// A started coroutine and its wait state. The engine owns handle and destroys it in PruneSequences
// or its own destructor; object serves only for comparing addresses in StopSequencesOf.
struct Engine::RunningSequence {
    SequenceId id = 0;
    Ref<Component> owner;
    GameObject* object = nullptr;
    Sequence::Handle handle;
    std::int64_t suspendedFrame = 0;
    bool running = false;
    bool stopped = false;
};

Engine::Engine() : registry_(std::make_unique<Registry>())
{
    current = this;
}

Engine::~Engine()
{
    // Coroutine frames go first, while the objects their locals may refer to still exist. Objects
    // are then removed through the normal path, so their callbacks run before systems and statics
    // are cleared.
    for (auto& sequence : sequences_)
        if (sequence->handle)
            sequence->handle.destroy();
    sequences_.clear();
    invocations_.clear();
    for (GameObject* root : RootObjects())
        Destroy(*root);
    FlushRemovals();
    objects_.clear();
    systems_.clear();
    statics_.clear();
    if (current == this)
        current = nullptr;
}

Engine& Engine::Current() { return *current; }
bool Engine::HasCurrent() { return current != nullptr; }

const TypeInfo* Engine::TypeOf(std::type_index type) const { return registry_->Find(type); }

// ---- the frame ----

void Engine::Step(std::int64_t realTicks)
{
    ++clock_.frameCount;
    input_.BeginFrame();
    clock_.Advance(realTicks);
    // Works off whole fixed steps and keeps the rest: an accumulator of 2.5 steps runs this twice
    // and leaves half a step for a later frame.
    while (clock_.fixedAccumulator >= Time::kFixedStepTicks) {
        clock_.fixedAccumulator -= Time::kFixedStepTicks;
        ++clock_.fixedStepCount;
        clock_.inFixedStep = true;
        // Gives new components their Start before their first FixedUpdate.
        RunStarts();
        RunList(kFixed, &Component::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep();
        clock_.inFixedStep = false;
    }
    // Needed again because a frame may hold no fixed step, and because fixed steps may have
    // enabled more components.
    RunStarts();
    RunList(kUpdate, &Component::Update);
    RunInvokes();
    RunSequences(false);
    RunList(kLate, &Component::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->LateFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Draw();
    // Resumes the sequences that wait for the end of the frame, after drawing but before removals.
    RunSequences(true);
    FlushRemovals();
    if (!pendingScene_.empty()) {
        // The name is moved out first, so a LoadScene call made during the change is kept for the
        // next frame instead of being cleared.
        std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        ChangeScene(scene);
    }
    // Done once the frame's hook loops are over, as it shifts the positions they walk.
    CompactLists();
}

void Engine::RunList(UpdateList list, void (Component::*hook)())
{
    std::vector<Component*>& components = lists_[list];
    // The count is fixed up front: components added by a hook wait for the next run. Slots emptied
    // meanwhile are null and skipped.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = components[i])
            (component->*hook)();
}

void Engine::RunStarts()
{
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        // Start may enable further components, which land in the emptied queue and are picked up
        // by the next round of the outer loop.
        batch.swap(pendingStarts_);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            // A component that is disabled by now loses its place here, but EnableComponent queues
            // it again as long as started_ is false.
            if (!component || component->started_ || !component->IsActiveAndEnabled())
                continue;
            component->started_ = true;
            component->Start();
        }
    }
}

// ---- lifecycle ----

void Engine::WakeComponent(Component& component)
{
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    if (component.enabled_ && !component.destroyed_ && component.object_->ActiveInHierarchy())
        EnableComponent(component);
}

void Engine::EnableComponent(Component& component)
{
    // enabledCalled_ pairs the callbacks: OnEnable cannot run twice without an OnDisable between,
    // however many paths lead here.
    if (component.enabledCalled_)
        return;
    component.enabledCalled_ = true;
    // Listed before the callback, so that a component disabling itself in OnEnable is taken off
    // the lists again.
    AddToLists(component);
    if (!component.started_)
        pendingStarts_.push_back(Ref<Component>(&component));
    component.OnEnable();
}

void Engine::DisableComponent(Component& component)
{
    if (!component.enabledCalled_)
        return;
    component.enabledCalled_ = false;
    RemoveFromLists(component);
    component.OnDisable();
}

void Engine::AddToLists(Component& component)
{
    const std::uint32_t bits[kListCount] = {kCallsUpdate, kCallsFixedUpdate, kCallsLateUpdate};
    for (int list = 0; list < kListCount; ++list) {
        if (!(component.callbacks_ & bits[list]) || component.listIndex_[list] >= 0)
            continue;
        // The component remembers its slot in each list, which lets RemoveFromLists find it
        // without a search.
        component.listIndex_[list] = static_cast<int>(lists_[list].size());
        lists_[list].push_back(&component);
    }
}

void Engine::RemoveFromLists(Component& component)
{
    for (int list = 0; list < kListCount; ++list) {
        int& index = component.listIndex_[list];
        if (index < 0)
            continue;
        // The slot is emptied rather than erased, so a running RunList and the indices held by
        // other components stay valid until CompactLists.
        lists_[list][static_cast<std::size_t>(index)] = nullptr;
        index = -1;
        listsDirty_ = true;
    }
}

void Engine::CompactLists()
{
    if (!listsDirty_)
        return;
    listsDirty_ = false;
    for (int list = 0; list < kListCount; ++list) {
        std::erase(lists_[list], nullptr);
        // Erasing the empty slots moved later entries forward, so the stored indices must be
        // written again.
        for (std::size_t i = 0; i < lists_[list].size(); ++i)
            lists_[list][i]->listIndex_[list] = static_cast<int>(i);
    }
}

void Engine::ActivateHierarchy(GameObject& object)
{
    object.ForEachInHierarchy([this](GameObject& each) {
        if (!each.ActiveInHierarchy())
            return;
        // Walks by index because Awake or OnEnable may add components to the same object, which
        // would invalidate iterators.
        for (std::size_t i = 0; i < each.components_.size(); ++i)
            if (!each.components_[i]->destroyed_)
                WakeComponent(*each.components_[i]);
    }, false);
}

void Engine::DeactivateHierarchy(GameObject& object)
{
    object.ForEachInHierarchy([this](GameObject& each) {
        // Sequences stop for good here; activating the object again does not restart them.
        StopSequencesOf(each);
        for (std::size_t i = 0; i < each.components_.size(); ++i)
            DisableComponent(*each.components_[i]);
    }, true);
}

// While held, SetEnabled only stores its flag, so an object can be set up without callbacks.
// ReleaseLifecycle ends the hold.
void Engine::HoldLifecycle(GameObject& object) { object.lifecycleHeld_ = true; }

void Engine::ReleaseLifecycle(GameObject& root)
{
    // The whole tree is released before anything wakes, so a callback that enables a component
    // further down takes effect. An inactive root is released too, but wakes later.
    root.ForEachInHierarchy([](GameObject& each) { each.lifecycleHeld_ = false; });
    if (!root.ActiveInHierarchy())
        return;
    ActivateHierarchy(root);
}

// Drops a held tree at once, without queueing it in removals_ or calling OnDisable or OnDestroy
// from here. Only objects both destroyed and held are erased, so ordinary removals still waiting
// for FlushRemovals are left alone.
void Engine::DiscardHeld(GameObject& root)
{
    std::vector<GameObject*> doomed;
    root.ForEachInHierarchy([&doomed](GameObject& each) { doomed.push_back(&each); });
    root.GetTransform().SetParent(nullptr, false);
    for (GameObject* each : doomed) {
        each->destroyed_ = true;
        each->transform_.parent_ = nullptr;
        each->transform_.children_.clear();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->destroyed_ && object->lifecycleHeld_; });
}

// ---- objects ----

GameObject& Engine::CreateObject(const std::string& name, Transform* parent)
{
    // Each object has its own allocation, so references to it stay valid when objects_ grows.
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& object = *objects_.back();
    object.serial_ = ++lastSerial_;
    if (parent) {
        object.GetTransform().SetParent(parent, false);
        // A child made under a held parent is held as well, so the subtree wakes together on
        // release.
        object.lifecycleHeld_ = parent->Owner().lifecycleHeld_;
    }
    return object;
}

void Engine::ListByType(Component& component)
{
    // typeid on a reference gives the most derived type, so each concrete type has its own bucket.
    // This must run after construction, when that type is complete.
    std::unique_ptr<TypeBucket>& bucket = buckets_[std::type_index(typeid(component))];
    if (!bucket) {
        bucket = std::make_unique<TypeBucket>();
        bucketOrder_.push_back(bucket.get());
    }
    component.serial_ = ++lastSerial_;
    component.typeBucket_ = bucket.get();
    std::vector<Component*>& items = bucket->Items;
    items.insert(std::upper_bound(items.begin(), items.end(), &component, CreatedBefore), &component);
}

void Engine::UnlistByType(Component& component)
{
    std::vector<Component*>& items = component.typeBucket_->Items;
    // The search relies on the same CreatedBefore order that ListByType inserted with.
    const auto at = std::lower_bound(items.begin(), items.end(), &component, CreatedBefore);
    if (at != items.end() && *at == &component)
        items.erase(at);
    component.typeBucket_ = nullptr;
}

void Engine::Destroy(GameObject& object, float delaySeconds)
{
    if (object.destroyed_)
        return;
    const std::int64_t delay = std::max<std::int64_t>(0, Time::ToTicks(delaySeconds));
    // Without a delay the object counts as destroyed at once, so Find passes over it, but its
    // callbacks and memory wait for FlushRemovals. With a delay it stays live, and may be queued
    // again with an earlier time.
    if (delay == 0)
        object.destroyed_ = true;
    removals_.push_back({Ref<GameObject>(&object), clock_.gameTicks + delay});
}

void Engine::Destroy(Component& component)
{
    if (component.destroyed_)
        return;
    // Only queued, not marked: RemoveComponent returns early on destroyed_ and would skip
    // OnDisable and OnDestroy.
    componentRemovals_.push_back(Ref<Component>(&component));
}

void Engine::DontDestroyOnLoad(GameObject& object)
{
    // The mark goes on the root because ChangeScene looks at roots only; the whole tree survives
    // with it.
    object.GetTransform().Root()->Owner().survivesLoad_ = true;
}

std::vector<GameObject*> Engine::RootObjects() const
{
    // Returns a copied list, so callers can destroy objects while walking it. Inactive roots and
    // those marked destroyed are included.
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->GetTransform().Parent())
            roots.push_back(object.get());
    return roots;
}

GameObject* Engine::Find(const std::string& name) const
{
    for (const auto& object : objects_)
        if (!object->destroyed_ && object->Name() == name && object->ActiveInHierarchy())
            return object.get();
    return nullptr;
}

void Engine::RemoveComponent(Component& component)
{
    if (component.destroyed_)
        return;
    // OnDisable comes before OnDestroy, and OnDestroy only reaches components that had their
    // Awake. destroyed_ is set last, so a second call does nothing.
    StopSequences(component);
    DisableComponent(component);
    if (component.awoken_)
        component.OnDestroy();
    component.destroyed_ = true;
}

void Engine::Remove(GameObject& object)
{
    std::vector<GameObject*> doomed;
    object.ForEachInHierarchy([&doomed](GameObject& each) { doomed.push_back(&each); });
    // Every component in the tree is disabled before the first OnDestroy runs, so no OnDestroy
    // meets a neighbour that is still enabled.
    for (GameObject* each : doomed) {
        each->destroyed_ = true;
        StopSequencesOf(*each);
        for (std::size_t i = 0; i < each->components_.size(); ++i)
            DisableComponent(*each->components_[i]);
    }
    for (GameObject* each : doomed)
        for (std::size_t i = 0; i < each->components_.size(); ++i)
            RemoveComponent(*each->components_[i]);
    // Detaches from a surviving parent first; afterwards the links inside the tree are cut, so the
    // doomed objects can be freed in any order.
    object.GetTransform().SetParent(nullptr, false);
    for (GameObject* each : doomed) {
        each->transform_.parent_ = nullptr;
        each->transform_.children_.clear();
        each->removing_ = true;
    }
}

void Engine::FlushRemovals()
{
    bool removedAny = false;
    // Callbacks may destroy more; keep going until nothing due is left.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<Ref<Component>> components;
        // Swapped out so that components destroyed by the callbacks below collect for the next
        // pass.
        components.swap(componentRemovals_);
        for (const Ref<Component>& ref : components)
            if (Component* component = ref.Get()) {
                RemoveComponent(*component);
                std::erase_if(component->object_->components_, [component](const std::unique_ptr<Component>& each) {
                    return each.get() == component;
                });
            }
        std::vector<GameObject*> due;
        std::vector<PendingRemoval> waiting;
        for (const PendingRemoval& removal : removals_) {
            GameObject* object = removal.object.Get();
            if (!object || object->removing_)
                continue;
            if (removal.dueGameTicks <= clock_.gameTicks)
                due.push_back(object);
            else
                waiting.push_back(removal);
        }
        // Put back before any Remove call, so removals queued by callbacks are added to the
        // waiting ones and not lost.
        removals_.swap(waiting);
        // Checked again because an earlier Remove in this loop may have taken the object along as
        // a child.
        for (GameObject* object : due)
            if (!object->removing_)
                Remove(*object);
        if (due.empty() && components.empty())
            break;
        removedAny = removedAny || !due.empty();
    }
    if (!removedAny)
        return;
    // Memory is freed only after all passes, which keeps the plain pointers in due valid.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->removing_; });
    PruneSequences();
}

// ---- delayed calls ----

void Engine::ScheduleInvoke(Component& owner, const std::string& method, float delay, float repeat)
{
    auto invocation = std::make_unique<Invocation>();
    invocation->owner = Ref<Component>(&owner);
    invocation->method = method;
    invocation->dueTicks = clock_.gameTicks + std::max<std::int64_t>(0, Time::ToTicks(delay));
    // A repeat of 0 becomes one tick, so it still counts as repeating in RunInvokes, which tests
    // for more than 0.
    invocation->repeatTicks = repeat >= 0.0f ? std::max<std::int64_t>(1, Time::ToTicks(repeat)) : -1;
    invocation->order = ++lastInvocation_;
    invocations_.push_back(std::move(invocation));
}

void Engine::CancelInvokes(const Component& owner, const std::string* method)
{
    for (auto& invocation : invocations_)
        if (invocation->owner.Get() == &owner && (!method || invocation->method == *method))
            invocation->cancelled = true;
}

bool Engine::HasInvoke(const Component& owner, const std::string& method) const
{
    for (const auto& invocation : invocations_)
        if (!invocation->cancelled && invocation->owner.Get() == &owner && invocation->method == method)
            return true;
    return false;
}

void Engine::RunInvokes()
{
    // A snapshot of what is due now. Calls scheduled by these methods wait for the next frame, and
    // the pointers hold because entries are erased only at the end.
    std::vector<Invocation*> due;
    for (const auto& invocation : invocations_)
        if (!invocation->cancelled && invocation->owner && invocation->dueTicks <= clock_.gameTicks)
            due.push_back(invocation.get());
    std::stable_sort(due.begin(), due.end(), [](const Invocation* a, const Invocation* b) {
        return a->dueTicks != b->dueTicks ? a->dueTicks < b->dueTicks : a->order < b->order;
    });
    for (Invocation* invocation : due) {
        Component* owner = invocation->owner.Get();
        if (invocation->cancelled || !owner)
            continue;
        // Updated before the call, so a CancelInvoke inside the method sticks. The next time
        // counts from the due time, not from now, so lateness does not add up: due at 100 with a
        // repeat of 10, run at 125, it is next due at 110 and runs once in the following frame.
        if (invocation->repeatTicks > 0)
            invocation->dueTicks += invocation->repeatTicks;
        else
            invocation->cancelled = true;
        if (!registry_->Call(*owner, invocation->method))
            Log::Error("Invoke: " + owner->Object().Name() + " has no method '" + invocation->method + "'");
    }
    std::erase_if(invocations_, [](const std::unique_ptr<Invocation>& invocation) {
        return invocation->cancelled || !invocation->owner;
    });
}

// ---- sequences ----

SequenceId Engine::StartSequence(Component& owner, Sequence sequence)
{
    auto running = std::make_unique<RunningSequence>();
    running->id = ++lastSequence_;
    running->owner = Ref<Component>(&owner);
    running->object = &owner.Object();
    running->handle = sequence.Release();
    if (!running->handle)
        return 0;
    const SequenceId id = running->id;
    // Stored before the first step, so that code in that step can already find or stop the
    // sequence. The pointer survives growth of the list because each entry is allocated
    // separately.
    sequences_.push_back(std::move(running));
    RunningSequence* started = sequences_.back().get();
    ResumeSequence(*started);
    return id;
}

bool Engine::ResumeSequence(RunningSequence& sequence)
{
    sequence.running = true;
    // Clears the old wait; a step that suspends without setting one is left with None, which
    // RunSequences treats like NextFrame.
    sequence.handle.promise().wait = {};
    sequence.handle.resume();
    sequence.running = false;
    // Keeps the ordinary pass from resuming the sequence twice in one frame.
    sequence.suspendedFrame = clock_.frameCount;
    // An exception ends only this sequence; it is logged and goes no further.
    if (sequence.handle.promise().error) {
        try {
            std::rethrow_exception(sequence.handle.promise().error);
        } catch (const std::exception& error) {
            Log::Error(std::string("sequence failed: ") + error.what());
        } catch (...) {
            Log::Error("sequence failed");
        }
        sequence.stopped = true;
    }
    if (sequence.handle.done())
        sequence.stopped = true;
    return !sequence.stopped;
}

void Engine::RunSequences(bool endOfFrame)
{
    // Sequences started by a resumed one have already run their first step, so they are left out
    // of this pass.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& sequence = *sequences_[i];
        if (sequence.stopped || !sequence.owner)
            continue;
        const SequenceWait& wait = sequence.handle.promise().wait;
        bool due = false;
        if (endOfFrame) {
            due = wait.kind == SequenceWait::Kind::EndOfFrame;
        } else if (clock_.frameCount > sequence.suspendedFrame) {
            switch (wait.kind) {
            case SequenceWait::Kind::None:
            case SequenceWait::Kind::NextFrame: due = true; break;
            case SequenceWait::Kind::EndOfFrame: break;
            case SequenceWait::Kind::GameSeconds: due = clock_.gameTicks >= wait.untilTicks; break;
            case SequenceWait::Kind::RealSeconds: due = clock_.realTicks >= wait.untilTicks; break;
            case SequenceWait::Kind::Condition: due = !wait.condition || wait.condition(); break;
            }
        }
        // Asked again because the condition may itself have stopped the sequence or removed its
        // owner.
        if (due && !sequence.stopped && sequence.owner)
            ResumeSequence(sequence);
    }
    PruneSequences();
}

// Frees the coroutine frames of stopped sequences and of those whose component is gone.
void Engine::PruneSequences()
{
    std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& sequence) {
        // A coroutine that is executing must not have its frame destroyed; if stopped, it is freed
        // by a later call.
        if (sequence->running || (!sequence->stopped && sequence->owner))
            return false;
        sequence->handle.destroy();
        return true;
    });
}

// Takes effect at the next suspension: a sequence that stops itself still runs on to that point,
// and its frame is freed by PruneSequences.
void Engine::StopSequence(SequenceId id)
{
    for (auto& sequence : sequences_)
        if (sequence->id == id)
            sequence->stopped = true;
}

void Engine::StopSequences(const Component& owner)
{
    for (auto& sequence : sequences_)
        if (sequence->owner.Get() == &owner)
            sequence->stopped = true;
}

void Engine::StopSequencesOf(const GameObject& object)
{
    for (auto& sequence : sequences_)
        if (sequence->object == &object)
            sequence->stopped = true;
}

bool Engine::IsSequenceRunning(SequenceId id) const
{
    for (const auto& sequence : sequences_)
        if (sequence->id == id)
            return !sequence->stopped && sequence->owner;
    return false;
}

namespace detail {
// Turns a wait into a fixed tick when it is requested, so RunSequences only has to compare it with
// the clock.
std::int64_t GameTicksAfter(float seconds) { return Engine::Current().GetClock().gameTicks + Time::ToTicks(seconds); }
std::int64_t RealTicksAfter(float seconds) { return Engine::Current().GetClock().realTicks + Time::ToTicks(seconds); }
}

// ---- scenes ----

bool Engine::LoadScene(const std::string& name)
{
    if (std::find(buildList_.begin(), buildList_.end(), name) == buildList_.end()) {
        Log::Error("LoadScene: no scene '" + name + "' in the build list");
        return false;
    }
    // Only noted here and carried out near the end of Step, so the calling scene finishes its
    // frame. A later request in the same frame replaces this one.
    pendingScene_ = name;
    return true;
}

bool Engine::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    pendingScene_ = buildList_[static_cast<std::size_t>(buildIndex)];
    return true;
}

bool Engine::LoadSceneNow(const std::string& name)
{
    if (std::find(buildList_.begin(), buildList_.end(), name) == buildList_.end()) {
        Log::Error("LoadScene: no scene '" + name + "' in the build list");
        return false;
    }
    // Unlike LoadScene, the old scene's objects are gone when this returns.
    ChangeScene(name);
    return true;
}

int Engine::ActiveSceneIndex() const
{
    auto found = std::find(buildList_.begin(), buildList_.end(), activeScene_);
    return found == buildList_.end() ? -1 : static_cast<int>(found - buildList_.begin());
}

void Engine::ChangeScene(const std::string& name)
{
    // Systems are told while the old objects still exist. The flush then runs the old scene's
    // callbacks before anything new is built, and activeScene_ still names the old scene during
    // them.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeforeSceneUnload();
    for (GameObject* root : RootObjects())
        if (!root->survivesLoad_)
            Destroy(*root);
    FlushRemovals();
    clock_.levelLoadGameTicks = clock_.gameTicks;
    activeScene_ = name;
    if (sceneBuilder_ && !sceneBuilder_(*this, name))
        Log::Error("LoadScene: scene '" + name + "' failed to build");
    sceneLoaded_.Raise(name);
}

}
