/*
 * Supplies made-up types that tests can register and fill through the reflection registry. Probe
 * is the component, and the enum, record and asset types exist to give it fields of those kinds.
 * RegisterProbe has to run on an engine's registry before anything there looks these types up by
 * name.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace testing_support {

enum class ProbeKind { Light, Heavy };

struct ProbePoint {
    std::string Name;
    float Weight = 0.0f;
};

class TestSettings : public engine::DataAsset {
public:
    int Power = 0;
    std::vector<std::string> Names;
};

// A component with a field of every kind templates can hold, for template tests.
class Probe : public engine::Component {
public:
    bool Flag = false;
    int Count = 0;
    float Speed = 0.0f;
    std::string Label;
    glm::vec3 Offset{0.0f};
    // glm takes w first here, so this is the identity rotation.
    glm::quat Turn{1, 0, 0, 0};
    engine::Color Tint;
    ProbeKind Kind = ProbeKind::Light;
    std::vector<int> Steps;
    engine::Ref<engine::GameObject> Head;
    engine::Ref<Probe> HeadProbe;
    engine::Ref<engine::Transform> Self;
    engine::TemplateKey Spawn;
    engine::Ref<TestSettings> Settings;
    engine::Curve Falloff;
    std::vector<ProbePoint> Points;
    engine::SceneEvent OnHit;

    // Not registered as a field, unlike the members above; it only counts calls to Hit, which is
    // registered as a method and so can be reached by name.
    int Hits = 0;
    void Hit() { ++Hits; }
};

// Registers the enum, record and asset ahead of the component whose fields use them. A member
// added to Probe stays unknown to the registry until it is listed here too.
inline void RegisterProbe(engine::Registry& registry)
{
    // The names carry no values, so they must keep the order of the enumerators.
    registry.Enum<ProbeKind>({"Light", "Heavy"});
    registry.Record<ProbePoint>("ProbePoint").Field("Name", &ProbePoint::Name).Field("Weight", &ProbePoint::Weight);
    registry.Asset<TestSettings>("TestSettings").Field("Power", &TestSettings::Power).Field("Names", &TestSettings::Names);
    registry.Component<Probe>("Probe")
        .Field("Flag", &Probe::Flag)
        .Field("Count", &Probe::Count)
        .Field("Speed", &Probe::Speed)
        .Field("Label", &Probe::Label)
        .Field("Offset", &Probe::Offset)
        .Field("Turn", &Probe::Turn)
        .Field("Tint", &Probe::Tint)
        .Field("Kind", &Probe::Kind)
        .Field("Steps", &Probe::Steps)
        .Field("Head", &Probe::Head)
        .Field("HeadProbe", &Probe::HeadProbe)
        .Field("Self", &Probe::Self)
        .Field("Spawn", &Probe::Spawn)
        .Field("Settings", &Probe::Settings)
        .Field("Falloff", &Probe::Falloff)
        .Field("Points", &Probe::Points)
        .Field("OnHit", &Probe::OnHit)
        .Method("Hit", &Probe::Hit);
}

}
