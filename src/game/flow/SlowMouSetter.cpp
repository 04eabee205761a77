#include "game/flow/SlowMouSetter.h"

#include "game/Instance.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"

namespace game {

SlowMouSetter* SlowMouSetter::Instance() { return InstanceOf<SlowMouSetter>(); }

void SlowMouSetter::Awake() { SetInstance(this); }

void SlowMouSetter::SetSlowMou()
{
    if (!CanSeet)
        return;
    engine::Time::SetTimeScale(SlowMowValue);
    OnSlowMowEnabled.Invoke();
}

void SlowMouSetter::UnsetSlowMou()
{
    if (!CanSeet)
        return;
    engine::Time::SetTimeScale(1.0f);
    OnSlowMowDisabled.Invoke();
}

void SlowMouSetter::Register(engine::Registry& registry)
{
    registry.Component<SlowMouSetter>("SlowMouSetter")
        .Field("OnSlowMowEnabled", &SlowMouSetter::OnSlowMowEnabled)
        .Field("OnSlowMowDisabled", &SlowMouSetter::OnSlowMowDisabled)
        .Field("SlowMowValue", &SlowMouSetter::SlowMowValue)
        .Field("CanSeet", &SlowMouSetter::CanSeet)
        .Method("SetSlowMou", &SlowMouSetter::SetSlowMou)
        .Method("UnsetSlowMou", &SlowMouSetter::UnsetSlowMou);
}

}
