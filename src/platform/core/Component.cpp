/*
 * Forwards a component's requests to its engine, which it reaches through the object it is
 * attached to, so object_ must be set before these calls. Only SetEnabled adds a decision of its
 * own.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

Component::~Component()
{
    // A component that was never listed has no bucket, and then object_ is not touched.
    if (typeBucket_)
        object_->GetEngine().UnlistByType(*this);
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Engine& Component::GetEngine() const { return object_->GetEngine(); }

void Component::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    // The flag is stored even when no callback runs now; WakeComponent reads it once the object is
    // activated or released.
    if (destroyed_ || object_->lifecycleHeld_ || !object_->ActiveInHierarchy())
        return;
    if (value)
        GetEngine().EnableComponent(*this);
    else
        GetEngine().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->ActiveInHierarchy(); }

// A negative repeat marks a single call; 0 would already repeat.
void Component::Invoke(const std::string& method, float seconds) { GetEngine().ScheduleInvoke(*this, method, seconds, -1.0f); }

void Component::InvokeRepeating(const std::string& method, float seconds, float repeatRate)
{
    GetEngine().ScheduleInvoke(*this, method, seconds, repeatRate);
}

void Component::CancelInvoke() { GetEngine().CancelInvokes(*this, nullptr); }
void Component::CancelInvoke(const std::string& method) { GetEngine().CancelInvokes(*this, &method); }
bool Component::IsInvoking(const std::string& method) const { return GetEngine().HasInvoke(*this, method); }

SequenceId Component::StartSequence(Sequence sequence) { return GetEngine().StartSequence(*this, std::move(sequence)); }
void Component::StopSequence(SequenceId id) { GetEngine().StopSequence(id); }
void Component::StopAllSequences() { GetEngine().StopSequences(*this); }
bool Component::IsSequenceRunning(SequenceId id) const { return GetEngine().IsSequenceRunning(id); }

}
