/*
 * Describes the animation data types to the registry, so that they can be handled by name: first
 * the enums, then the records from the smallest parts up to the controller asset, and last the
 * limb record and the Animator component. Each entry pairs a text name with a member pointer, so
 * renaming a C++ member breaks the build here while the text name stays as written. A field added
 * to one of these types stays unknown to the registry until it gets a line here.
 */
#include "platform/anim/RegisterAnim.h"

#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"

namespace engine {

void RegisterAnim(Registry& registry)
{
    registry.Enum<ChannelProperty>({"Position", "Rotation", "Scale"});
    // Only the names are passed, so their position ties them to the values: they follow the order
    // of the enum's declaration, and a new enumerator needs its name at the same place.
    registry.Enum<ParameterKind>({"Trigger", "Bool", "Float", "Int"});
    registry.Enum<ConditionMode>({"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"});

    registry.Record<AnimationChannel>("AnimationChannel")
        .Field("Path", &AnimationChannel::Path)
        .Field("Property", &AnimationChannel::Property)
        .Field("X", &AnimationChannel::X)
        .Field("Y", &AnimationChannel::Y)
        .Field("Z", &AnimationChannel::Z);
    registry.Record<AnimationEvent>("AnimationEvent")
        .Field("Time", &AnimationEvent::Time)
        .Field("Method", &AnimationEvent::Method)
        .Field("String", &AnimationEvent::String)
        .Field("Number", &AnimationEvent::Number);
    registry.Record<AnimationClip>("AnimationClip")
        .Field("Name", &AnimationClip::Name)
        .Field("Length", &AnimationClip::Length)
        .Field("Loop", &AnimationClip::Loop)
        .Field("Channels", &AnimationClip::Channels)
        .Field("Events", &AnimationClip::Events);
    registry.Record<AnimatorParameter>("AnimatorParameter")
        .Field("Name", &AnimatorParameter::Name)
        .Field("Kind", &AnimatorParameter::Kind)
        .Field("Default", &AnimatorParameter::Default);
    registry.Record<AnimatorCondition>("AnimatorCondition")
        .Field("Parameter", &AnimatorCondition::Parameter)
        .Field("Mode", &AnimatorCondition::Mode)
        .Field("Threshold", &AnimatorCondition::Threshold);
    registry.Record<AnimatorTransition>("AnimatorTransition")
        .Field("From", &AnimatorTransition::From)
        .Field("To", &AnimatorTransition::To)
        .Field("Conditions", &AnimatorTransition::Conditions)
        .Field("HasExitTime", &AnimatorTransition::HasExitTime)
        .Field("ExitTime", &AnimatorTransition::ExitTime)
        .Field("Duration", &AnimatorTransition::Duration)
        .Field("CanTransitionToSelf", &AnimatorTransition::CanTransitionToSelf);
    registry.Record<AnimatorState>("AnimatorState")
        .Field("Name", &AnimatorState::Name)
        .Field("Clip", &AnimatorState::Clip)
        .Field("Speed", &AnimatorState::Speed)
        .Field("SpeedParameter", &AnimatorState::SpeedParameter);
    // An asset rather than a record, since it derives from DataAsset and Animator refers to it
    // through a Ref. The types its lists hold are described above.
    registry.Asset<AnimatorController>("AnimatorController")
        .Field("Parameters", &AnimatorController::Parameters)
        .Field("States", &AnimatorController::States)
        .Field("Transitions", &AnimatorController::Transitions)
        .Field("Clips", &AnimatorController::Clips)
        .Field("DefaultState", &AnimatorController::DefaultState);

    registry.Record<IkChain>("IkChain")
        .Field("Upper", &IkChain::Upper)
        .Field("Lower", &IkChain::Lower)
        .Field("End", &IkChain::End);
    // Only the public settings are listed; parameter values, the playing state and the resting
    // flag are left out. The three methods each take a single string.
    registry.Component<Animator>("Animator")
        .Field("Controller", &Animator::Controller)
        .Field("Speed", &Animator::Speed)
        .Field("UnscaledTime", &Animator::UnscaledTime)
        .Field("IkPass", &Animator::IkPass)
        .Field("LeftFoot", &Animator::LeftFoot)
        .Field("RightFoot", &Animator::RightFoot)
        .Field("LeftHand", &Animator::LeftHand)
        .Field("RightHand", &Animator::RightHand)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play);
}

}
