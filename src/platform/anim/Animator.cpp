/*
 * Plays a controller's state machine on a hierarchy of transforms. Each Advance binds a changed
 * controller, looks for a transition, moves the clocks of the current and the incoming state,
 * poses the bones, runs inverse kinematics and fires events, in that order. current_ is the state
 * being played and next_ the one being blended in, empty when no blend is on. Parameters are
 * floats whatever their kind; setters change them between frames and conditions read them in the
 * next Advance.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-5f;

// Rounding can push the dot product of two unit vectors just past 1, where acos would return NaN.
float SafeAcos(float value) { return std::acos(std::clamp(value, -1.0f, 1.0f)); }

// Turns upper and lower so that end reaches target: first bend the middle joint until the limb
// spans the distance to the target, then swing the whole limb round to point at it.
void SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, glm::vec3 target)
{
    const glm::vec3 a = upper.Position();
    const glm::vec3 b = lower.Position();
    const glm::vec3 c = end.Position();
    const float lab = glm::length(b - a);
    const float lcb = glm::length(c - b);
    // A zero-length bone or distance has no direction to normalize, so the limb is left as posed.
    if (lab < kEpsilon || lcb < kEpsilon || glm::length(c - a) < kEpsilon || glm::length(target - a) < kEpsilon)
        return;
    // The reach is kept just inside what the two bones can span, so the triangle below always
    // exists. With bones of 1 and 1 and a target 3 away it becomes slightly under 2: the limb
    // points at the target and stops short.
    const float lat = std::clamp(glm::length(target - a), std::abs(lab - lcb) + kEpsilon, lab + lcb - kEpsilon);
    const glm::vec3 ac = glm::normalize(c - a);
    const glm::vec3 ab = glm::normalize(b - a);
    const glm::vec3 bc = glm::normalize(c - b);

    // Angles ending in 0 are the present ones at the upper and middle joints; those ending in 1
    // come from the law of cosines for the wanted reach. Bones of 1 and 1 with a reach of 1 give
    // 60 degrees for both.
    const float acab0 = SafeAcos(glm::dot(ac, ab));
    const float babc0 = SafeAcos(glm::dot(-ab, bc));
    const float acab1 = SafeAcos((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat));
    const float babc1 = SafeAcos((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb));

    // A straight limb has no plane of its own: it bends towards the target.
    glm::vec3 bend = glm::cross(ac, ab);
    if (glm::length(bend) < kEpsilon)
        bend = glm::cross(ac, target - a);
    // The limb also points straight at or away from the target, so a world axis picks the plane; X
    // replaces Y when the limb is nearly vertical, as the cross product with Y would almost
    // vanish.
    if (glm::length(bend) < kEpsilon)
        bend = glm::cross(ac, std::abs(ac.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    bend = glm::normalize(bend);
    upper.SetRotation(glm::angleAxis(acab1 - acab0, bend) * upper.Rotation());
    lower.SetRotation(glm::angleAxis(babc1 - babc0, bend) * lower.Rotation());

    // Read again after the bend, which has moved the end; only the direction is still off.
    const glm::vec3 reached = end.Position() - a;
    if (glm::length(reached) > kEpsilon)
        upper.SetRotation(glm::rotation(glm::normalize(reached), glm::normalize(target - a)) * upper.Rotation());
}

glm::vec3 Current(const Transform& bone, ChannelProperty property)
{
    switch (property) {
    case ChannelProperty::Position: return bone.LocalPosition();
    case ChannelProperty::Rotation: return bone.LocalEulerAngles();
    case ChannelProperty::Scale: return bone.LocalScale();
    }
    return glm::vec3(0.0f);
}

bool KeysEveryAxis(const AnimationChannel& channel)
{
    return !channel.X.Keys().empty() && !channel.Y.Keys().empty() && !channel.Z.Keys().empty();
}

glm::vec3 Sample(const AnimationChannel& channel, float time, const glm::vec3& rest)
{
    const Curve* axes[3] = {&channel.X, &channel.Y, &channel.Z};
    // Axes without keys keep the rest value, so a clip that keys only Y leaves X and Z alone.
    glm::vec3 value = rest;
    for (int i = 0; i < 3; ++i)
        if (!axes[i]->Keys().empty())
            value[i] = axes[i]->Evaluate(time);
    return value;
}

}

void Animator::OnEnable()
{
    if (AnimationSystem* system = GetEngine().GetSystem<AnimationSystem>())
        system->Add(*this);
}

void Animator::OnDisable()
{
    if (AnimationSystem* system = GetEngine().GetSystem<AnimationSystem>())
        system->Remove(*this);
}

// ---- parameters ----

void Animator::Bind()
{
    bound_ = Controller.Get();
    // Both states and the bone caches go with the old controller, since they point at its states
    // and clips.
    current_ = next_ = Playing{};
    bones_.clear();
    clipBones_.clear();
    std::map<std::string, Parameter> fresh;
    // Triggers start unset whatever default the controller gives them.
    if (bound_)
        for (const AnimatorParameter& parameter : bound_->Parameters)
            fresh[parameter.Name] = {parameter.Kind, parameter.Kind == ParameterKind::Trigger ? 0.0f : parameter.Default};
    // Values set before the controller was bound (right after creation) are kept.
    for (const auto& [name, parameter] : parameters_)
        if (auto found = fresh.find(name); found != fresh.end() && found->second.kind == parameter.kind)
            found->second.value = parameter.value;
    parameters_ = std::move(fresh);
    if (bound_)
        current_ = Enter(bound_->StartState());
}

Animator::Parameter* Animator::Find(const std::string& name, ParameterKind kind)
{
    // A controller assigned since the last call is bound here, so parameters can be set before the
    // first frame.
    if (Controller.Get() != bound_)
        Bind();
    auto found = parameters_.find(name);
    if (found == parameters_.end() || found->second.kind != kind) {
        Log::Warning("Animator on '" + Object().Name() + "': no parameter '" + name + "' of that kind");
        return nullptr;
    }
    return &found->second;
}

// The reading form neither binds nor warns: an unknown name gives null, which the getters turn
// into false or 0.
const Animator::Parameter* Animator::Find(const std::string& name) const
{
    auto found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : &found->second;
}

void Animator::SetTrigger(const std::string& name)
{
    // The trigger stays set until ResetTrigger or a transition that has it as a condition clears
    // it, so it may be set well before it is used.
    if (Parameter* parameter = Find(name, ParameterKind::Trigger))
        parameter->value = 1.0f;
}

void Animator::ResetTrigger(const std::string& name)
{
    if (Parameter* parameter = Find(name, ParameterKind::Trigger))
        parameter->value = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value)
{
    if (Parameter* parameter = Find(name, ParameterKind::Bool))
        parameter->value = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(const std::string& name, float value)
{
    if (Parameter* parameter = Find(name, ParameterKind::Float))
        parameter->value = value;
}

void Animator::SetInteger(const std::string& name, int value)
{
    if (Parameter* parameter = Find(name, ParameterKind::Int))
        parameter->value = static_cast<float>(value);
}

bool Animator::GetBool(const std::string& name) const
{
    const Parameter* parameter = Find(name);
    return parameter && parameter->value != 0.0f;
}

float Animator::GetFloat(const std::string& name) const
{
    const Parameter* parameter = Find(name);
    return parameter ? parameter->value : 0.0f;
}

int Animator::GetInteger(const std::string& name) const
{
    const Parameter* parameter = Find(name);
    // Rounded rather than cut off, so a stored 2.9999 reads as 3.
    return parameter ? static_cast<int>(std::lround(parameter->value)) : 0;
}

bool Animator::HasParameter(const std::string& name) const { return Find(name) != nullptr; }

// ---- states ----

Animator::Playing Animator::Enter(const AnimatorState* state) const
{
    Playing playing;
    playing.state = state;
    // A state whose clip is not found still plays, with no pose or events; NormalizedTime counts
    // it as finished.
    playing.clip = state && bound_ ? bound_->FindClip(state->Clip) : nullptr;
    return playing;
}

void Animator::Play(const std::string& state)
{
    if (Controller.Get() != bound_)
        Bind();
    const AnimatorState* found = bound_ ? bound_->FindState(state) : nullptr;
    if (!found) {
        Log::Warning("Animator on '" + Object().Name() + "': no state '" + state + "'");
        return;
    }
    // Jumps without a blend and drops one in progress. Playing the current state again restarts
    // it, as Enter begins with a fresh clock.
    current_ = Enter(found);
    next_ = Playing{};
}

const std::string& Animator::CurrentState() const
{
    static const std::string none;
    const Playing& shown = next_.state ? next_ : current_;
    return shown.state ? shown.state->Name : none;
}

float Animator::NormalizedTime() const
{
    // During a blend the incoming state is the one reported, here as in CurrentState.
    const Playing& shown = next_.state ? next_ : current_;
    if (!shown.clip || shown.clip->Length <= 0.0f)
        return 1.0f;
    // Not wrapped for looping clips: 2.5 seconds into a 1 second loop gives 2.5.
    return shown.elapsed / shown.clip->Length;
}

bool Animator::Holds(const AnimatorCondition& condition) const
{
    // A condition on an unknown parameter fails, which keeps its transition from firing.
    const Parameter* parameter = Find(condition.Parameter);
    if (!parameter)
        return false;
    switch (condition.Mode) {
    case ConditionMode::If: return parameter->value != 0.0f;
    case ConditionMode::IfNot: return parameter->value == 0.0f;
    case ConditionMode::Greater: return parameter->value > condition.Threshold;
    case ConditionMode::Less: return parameter->value < condition.Threshold;
    case ConditionMode::Equals: return parameter->value == condition.Threshold;
    case ConditionMode::NotEqual: return parameter->value != condition.Threshold;
    }
    return false;
}

// Transitions from the state itself are tried first, then those from any state, each in list order.
const AnimatorTransition* Animator::FindTransition() const
{
    if (!bound_ || !current_.state)
        return nullptr;
    // Advance asks only when no blend is on, so this measures the current state. As the time is
    // not wrapped, an exit time of 0.9 stays met in later rounds of a loop.
    const float played = NormalizedTime();
    for (const bool fromAny : {false, true}) {
        for (const AnimatorTransition& transition : bound_->Transitions) {
            // An empty From marks a transition from any state; the first pass takes those naming
            // the current state, the second the unnamed ones.
            if (fromAny != transition.From.empty() || (!fromAny && transition.From != current_.state->Name))
                continue;
            if (fromAny && !transition.CanTransitionToSelf && transition.To == current_.state->Name)
                continue;
            // Without conditions a transition needs an exit time, or it would fire every frame.
            const bool timed = transition.HasExitTime || transition.Conditions.empty();
            if (timed && played < transition.ExitTime)
                continue;
            if (std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                            [this](const AnimatorCondition& condition) { return Holds(condition); }))
                return &transition;
        }
    }
    return nullptr;
}

void Animator::StartTransition(const AnimatorTransition& transition)
{
    // Triggers are used up even if the target state turns out to be missing; other kinds keep
    // their values.
    for (const AnimatorCondition& condition : transition.Conditions)
        if (auto found = parameters_.find(condition.Parameter); found != parameters_.end() && found->second.kind == ParameterKind::Trigger)
            found->second.value = 0.0f;
    const AnimatorState* target = bound_->FindState(transition.To);
    if (!target) {
        Log::Warning("Animator on '" + Object().Name() + "': no state '" + transition.To + "'");
        return;
    }
    // A cut replaces the current state at once, so the same Advance already poses the new one.
    if (transition.Duration <= 0.0f) {
        current_ = Enter(target);
        next_ = Playing{};
        return;
    }
    next_ = Enter(target);
    blendElapsed_ = 0.0f;
    blendDuration_ = transition.Duration;
}

float Animator::StateSpeed(const Playing& playing) const
{
    float speed = Speed * playing.state->Speed;
    if (!playing.state->SpeedParameter.empty())
        speed *= GetFloat(playing.state->SpeedParameter);
    // Never negative: a clock may stand still but not run backwards, which FireEvents relies on to
    // find the span just played.
    return std::max(0.0f, speed);
}

// ---- the frame ----

void Animator::Advance(float deltaTime)
{
    if (Controller.Get() != bound_)
        Bind();
    if (!bound_ || !current_.state)
        return;
    // No transition is looked for during a blend, so a blend runs to its end unless Play or a new
    // controller replaces it.
    if (!next_.state)
        if (const AnimatorTransition* transition = FindTransition())
            StartTransition(*transition);
    for (Playing* playing : {&current_, &next_}) {
        if (!playing->state)
            continue;
        // A state just entered starts before 0, so an event at 0 fires on its first frame.
        if (playing->previous >= 0.0f || playing->elapsed > 0.0f)
            playing->previous = playing->elapsed;
        playing->elapsed += deltaTime * StateSpeed(*playing);
    }
    if (next_.state) {
        // The blend runs on plain frame time; the speeds of the states affect only their own
        // clocks.
        blendElapsed_ += deltaTime;
        if (blendElapsed_ >= blendDuration_) {
            // The copy keeps the incoming state's clock, so its clip goes on from where it was.
            // This frame already shows that state alone.
            current_ = next_;
            next_ = Playing{};
        }
    }
    Pose();
    // Works on the pose just written, which would overwrite its corrections if it came later.
    if (IkPass)
        RunIk();
    // Events last: a method they call may change parameters or states for the next frame.
    const Playing playing[2] = {current_, next_};
    // These are copies because an event method may call Play, which replaces current_ and next_
    // during the loop.
    for (const Playing& each : playing)
        if (each.clip)
            FireEvents(each);
}

// Events between the previous time and now, once per time through the clip.
void Animator::FireEvents(const Playing& playing)
{
    const AnimationClip& clip = *playing.clip;
    const float length = clip.Length;
    // With no time played, as at speed 0, nothing is due, so an event is not repeated while the
    // clock stands still.
    if (clip.Events.empty() || playing.elapsed <= playing.previous)
        return;
    std::vector<const AnimationEvent*> due;
    if (clip.Loop && length > 0.0f) {
        // Each round of the loop adds its start to the event times. In a 1 second clip going from
        // 0.9 to 1.2, rounds 0 and 1 are searched: an event at 0.95 fires from the first and one
        // at 0.1 fires as 1.1 from the second.
        const float from = std::max(playing.previous, -1.0f);
        for (float round = std::floor(std::max(from, 0.0f) / length) * length; round <= playing.elapsed; round += length)
            for (const AnimationEvent& event : clip.Events)
                if (const float at = round + event.Time; at > from && at <= playing.elapsed)
                    due.push_back(&event);
    } else {
        // The clock keeps growing after a clip that does not loop has ended, so events placed
        // beyond its length are left out.
        for (const AnimationEvent& event : clip.Events)
            if (event.Time <= std::max(length, 0.0f) && event.Time > playing.previous && event.Time <= playing.elapsed)
                due.push_back(&event);
    }
    // Events are called in the order they were gathered: by round, then as listed in the clip,
    // without sorting by time.
    const Registry& registry = GetEngine().GetRegistry();
    for (const AnimationEvent* event : due) {
        const MethodArg arg = event->String.empty() ? MethodArg(event->Number) : MethodArg(event->String);
        bool heard = false;
        // Listeners are held by reference because a called method may destroy components, which
        // would upset a walk over the live list.
        std::vector<Ref<Component>> listeners;
        for (const auto& component : Object().Components())
            listeners.push_back(Ref<Component>(component.get()));
        // Call stands before the or, so every enabled component gets the event even after one has
        // answered.
        for (const Ref<Component>& listener : listeners)
            if (Component* live = listener.Get(); live && live->Enabled())
                heard = registry.Call(*live, event->Method, arg) || heard;
        if (!heard)
            Log::Warning("Animator on '" + Object().Name() + "': no component has '" + event->Method + "' for its event");
    }
}

const std::vector<Transform*>& Animator::BonesOf(const AnimationClip& clip)
{
    ClipBones& cached = clipBones_[&clip];
    // A missing bone is looked for again every frame, as it may be made later.
    const bool stale = cached.bones.size() != clip.Channels.size() || cached.refs.size() != cached.bones.size() ||
                       std::any_of(cached.refs.begin(), cached.refs.end(), [](const Ref<Transform>& bone) { return !bone; });
    // refs holds only the bones that were found, so one missing bone makes the counts differ and a
    // destroyed one leaves a null reference; either rebuilds the list. bones keeps a null in place
    // so that its indexes match the channels.
    if (stale) {
        cached.bones.clear();
        cached.refs.clear();
        for (const AnimationChannel& channel : clip.Channels) {
            Transform* bone = Bone(channel.Path);
            cached.bones.push_back(bone);
            if (bone)
                cached.refs.emplace_back(bone);
        }
    }
    return cached.bones;
}

Transform* Animator::Bone(const std::string& path)
{
    if (path.empty())
        return &GetTransform();
    auto found = bones_.find(path);
    // Only a live bone is taken from the cache; a null entry leads to a new search of the
    // hierarchy.
    if (found != bones_.end() && found->second)
        return found->second.Get();
    Transform* bone = GetTransform().Find(path);
    bones_[path] = bone;
    return bone;
}

void Animator::Pose()
{
    // One entry per bone and property, so channels of both clips that drive the same property meet
    // in a single blend.
    struct Target {
        Transform* bone;
        ChannelProperty property;
        glm::vec3 from;
        glm::vec3 to;
        bool hasFrom;
        bool hasTo;
    };
    std::vector<Target> targets;
    const auto collect = [&](const Playing& playing, bool isNext) {
        if (!playing.clip)
            return;
        const float length = playing.clip->Length;
        // Loops wrap and other clips hold their last frame: 2.5 seconds into a 1 second clip
        // samples 0.5 when looping and 1 when not.
        const float time = playing.clip->Loop && length > 0.0f ? std::fmod(playing.elapsed, length) : std::min(playing.elapsed, length);
        const std::vector<Transform*>& bones = BonesOf(*playing.clip);
        for (std::size_t c = 0; c < playing.clip->Channels.size(); ++c) {
            const AnimationChannel& channel = playing.clip->Channels[c];
            Transform* bone = bones[c];
            if (!bone)
                continue;
            auto at = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.bone == bone && t.property == channel.Property; });
            // Nothing moves the bones until every channel is sampled, so the rest is read once.
            const bool fresh = at == targets.end();
            // The current value is needed to start a new entry or to fill axes without keys;
            // otherwise the samples replace it entirely.
            const glm::vec3 rest = fresh || !KeysEveryAxis(channel) ? Current(*bone, channel.Property) : glm::vec3(0.0f);
            if (fresh) {
                targets.push_back({bone, channel.Property, rest, rest, false, false});
                at = targets.end() - 1;
            }
            const glm::vec3 value = Sample(channel, time, rest);
            (isNext ? at->to : at->from) = value;
            (isNext ? at->hasTo : at->hasFrom) = true;
        }
    };
    collect(current_, false);
    collect(next_, true);
    // Without a blend the weight is 0 and the current clip shows alone; 0.1 seconds into a blend
    // of 0.25 gives 0.4, so a position going from 0 to 10 stands at 4.
    const float weight = next_.state && blendDuration_ > 0.0f ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f) : 0.0f;
    for (const Target& target : targets) {
        const glm::vec3 from = target.from;
        // A property driven only by the outgoing clip holds that clip's value through the blend.
        // One driven only by the incoming clip starts from the bone's present value.
        const glm::vec3 to = target.hasTo ? target.to : target.from;
        switch (target.property) {
        case ChannelProperty::Position: target.bone->SetLocalPosition(glm::mix(from, to, weight)); break;
        case ChannelProperty::Scale: target.bone->SetLocalScale(glm::mix(from, to, weight)); break;
        case ChannelProperty::Rotation: {
            // Blending quaternions takes the short way round: halfway from 350 to 10 degrees is 0,
            // where mixing the angles would give 180.
            const glm::quat fromRotation = EulerToQuat(from);
            target.bone->SetLocalRotation(glm::slerp(fromRotation, target.hasTo ? EulerToQuat(to) : fromRotation, weight));
            break;
        }
        }
    }
}

// ---- inverse kinematics ----

void Animator::SetIKPosition(IkGoal goal, const glm::vec3& position) { goals_[static_cast<std::size_t>(goal)].position = position; }
void Animator::SetIKPositionWeight(IkGoal goal, float weight)
{
    goals_[static_cast<std::size_t>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotation(IkGoal goal, const glm::quat& rotation) { goals_[static_cast<std::size_t>(goal)].rotation = rotation; }
void Animator::SetIKRotationWeight(IkGoal goal, float weight)
{
    goals_[static_cast<std::size_t>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::RunIk()
{
    // Weights last one frame, so a handler has to set them in each OnAnimatorIK call or its goal
    // has no effect.
    for (Goal& goal : goals_)
        goal.positionWeight = goal.rotationWeight = 0.0f;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : Object().Components())
        if (dynamic_cast<IAnimatorIkHandler*>(component.get()) && component->IsActiveAndEnabled())
            handlers.push_back(Ref<Component>(component.get()));
    // Handlers are gathered first and tested again here, as one of them may destroy another.
    for (const Ref<Component>& handler : handlers)
        if (Component* live = handler.Get())
            dynamic_cast<IAnimatorIkHandler*>(live)->OnAnimatorIK(*this);
    // Paired with goals_ by index, so this order has to match the values of IkGoal.
    const IkChain* chains[4] = {&LeftFoot, &RightFoot, &LeftHand, &RightHand};
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        const Goal& goal = goals_[i];
        Transform* upper = chains[i]->Upper.Get();
        Transform* lower = chains[i]->Lower.Get();
        Transform* end = chains[i]->End.Get();
        if (!upper || !lower || !end)
            continue;
        // A partial weight moves the target, not the result: at 0.5 the limb reaches for the point
        // halfway between the posed end and the goal.
        if (goal.positionWeight > 0.0f)
            SolveTwoBone(*upper, *lower, *end, glm::mix(end->Position(), goal.position, goal.positionWeight));
        // Comes after the position, because turning the upper and lower bones carries the end's
        // rotation with them.
        if (goal.rotationWeight > 0.0f)
            end->SetRotation(glm::slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
    }
}

}
