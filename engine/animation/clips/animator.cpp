/*
 * Steps a controller's state machine and shows the result through clip players. Each change of
 * state goes through `Enter`, which makes a fresh player and keeps the outgoing one only while a
 * blend lasts. In a step, a player from `PlayClip` takes precedence; otherwise one exit may be
 * taken, and then both players advance before either poses. The controller is shared, so parameter
 * changes are kept here and laid over its first values.
 */
#include "engine/animation/clips/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_COMPONENT(Animator);

// The playing states point into the old controller, so they must be dropped along with it.
void Animator::SetController(Ref<AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // A blend of 0 seconds drops the outgoing player, so the jump is immediate; a time of 0.5 then
    // starts halfway through the clip.
    Enter(RequireState(state), 0);
    current_.player->normalizedTime = normalizedTime;
}

void Animator::CrossFade(std::string_view state, float seconds) { Enter(RequireState(state), seconds); }

float Animator::GetParameter(const std::string& name) const {
    if (const auto changed = changedParameters_.find(name); changed != changedParameters_.end()) return changed->second;
    if (!controller_ || !controller_->Parameters().contains(name))
        throw Error("the animator of \"{}\" has no parameter \"{}\"", Name(), name);
    return controller_->Parameters().at(name);
}

void Animator::SetParameter(const std::string& name, float value) {
    // The lookup comes first also because it throws for an unknown name, which keeps such names
    // out of the map.
    if (GetParameter(name) != value) changedParameters_[name] = value;
}

std::string Animator::StateName() const {
    if (!controller_) return "";
    // Before the first step no state has been entered, so this names the one that `Animate` will
    // enter.
    return (current_.state ? *current_.state : controller_->States().front()).name;
}

Ref<ClipPlayer> Animator::PlayClip(Ref<AnimationClip> clip) {
    Ref<ClipPlayer> player = New<ClipPlayer>(std::move(clip), GetTransform());
    // Only a handle is kept: once the caller lets go of the player, `Animate` finds null here and
    // the state machine goes on from where it waited.
    override_ = player;
    return player;
}

void Animator::Describe(Fields& fields) {
    fields("controller", controller_)("speed", speed);
    if (fields.Has("controller")) Reset();
}

void Animator::OnDisable() {
    // Still being enabled means that the object was switched off, not this component.
    if (IsEnabled()) Reset();
}

void Animator::Animate(float deltaTime) {
    const float seconds = deltaTime * speed;
    if (ClipPlayer* player = override_.Get()) {
        player->Advance(seconds);
        return player->Pose();
    }
    if (!controller_) return;
    if (!current_.state) Enter(controller_->States().front(), 0);

    // One exit in a frame at most, so that a ring of open ones cannot hang it.
    if (const Exit* exit = IsInTransition() ? nullptr : FindOpenExit()) {
        // Cleared before entering, so that the same trigger cannot open another exit later. One
        // set during a blend stays set until the blend is over, as no exits are tried before then.
        if (!exit->trigger.empty()) SetParameter(exit->trigger, 0);
        Enter(RequireState(exit->to), exit->duration);
    }
    // The absolute value lets a blend finish when the speed is negative. At a speed of 0 the blend
    // stands still.
    blendTime_ += std::abs(seconds);
    if (blendTime_ >= blendDuration_) previous_ = {};

    // Copied, because posing can run scripts that change the state.
    const Playing layers[] = {previous_, current_};
    // With a blend of 0.5 seconds, 0.2 seconds in gives 0.4. A duration of 0 never divides,
    // because the line above has already dropped the outgoing player.
    const float weight = previous_.player ? blendTime_ / blendDuration_ : 1;
    for (const Playing& playing : layers) {
        if (playing.player) playing.player->Advance(seconds * playing.state->speed);
    }
    // The outgoing pose goes on in full first, since the incoming one mixes with whatever values
    // the objects have at that moment.
    if (layers[0].player) layers[0].player->Pose();
    layers[1].player->Pose(weight);
}

void Animator::Reset() {
    current_ = previous_ = {};
    changedParameters_.clear();
}

void Animator::Enter(const State& state, float blendSeconds) {
    // Must come before `current_` is replaced. Entering during a blend drops the older player and
    // blends from the newer one; with nothing playing yet, there is no blend at all.
    previous_ = blendSeconds > 0 ? current_ : Playing();
    current_ = {&state, New<ClipPlayer>(state.clip, GetTransform())};
    blendTime_ = 0;
    blendDuration_ = blendSeconds;
}

const Animator::State& Animator::RequireState(std::string_view name) const {
    const State* state = controller_ ? controller_->FindState(name) : nullptr;
    if (!state) throw Error("the animator of \"{}\" has no state \"{}\"", Name(), name);
    return *state;
}

bool Animator::IsOpen(const Exit& exit) const {
    if (!exit.trigger.empty() && GetParameter(exit.trigger) == 0) return false;
    if (exit.exitTime && NormalizedTime() < *exit.exitTime) return false;
    // An exit without conditions passes here, so one that asks for nothing at all is open at once.
    return std::all_of(exit.conditions.begin(), exit.conditions.end(), [this](const auto& condition) {
        const float value = GetParameter(condition.parameter);
        return (!condition.equals || value == *condition.equals) && (!condition.above || value > *condition.above) &&
               (!condition.below || value < *condition.below);
    });
}

// The first open exit wins, in the order of the lists. Needs a controller and a current state,
// which `Animate` sees to before it calls.
const Animator::Exit* Animator::FindOpenExit() const {
    for (const Exit& exit : controller_->AnyStateExits()) {
        // Conditions stay true, and would start their state again in every frame.
        const bool repeats = exit.trigger.empty() && exit.to == current_.state->name;
        if (!repeats && IsOpen(exit)) return &exit;
    }
    for (const Exit& exit : current_.state->transitions) {
        if (IsOpen(exit)) return &exit;
    }
    return nullptr;
}

}  // namespace engine
