/*
 * Plays the states of an animator controller and blends those that are fading. Enter puts a state
 * at the end of playing_, which runs from oldest to newest, and the last entry is the current
 * state. Each frame TickAll stores the camera's view and ticks each enabled animator: times and
 * weights advance, a transition may be taken, object channels are applied and the clip's events
 * are sent. Pose blends the same list for a skeleton on request.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/object_channels.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/drawing/camera.h"
#include "engine/objects/roster.h"
#include "engine/time/time.h"

namespace fh {
namespace {

// Fades that interrupt one another pile up to this many states; then the oldest goes.
constexpr std::size_t kMostBlended = 3;

RunState<Roster<Animator>> animators;
RunState<std::optional<Frustum>> main_view;
RunState<RandomStream> crowd_phases;

}  // namespace

// A fixed array spares an allocation for each blend. The span points into it, so the mix has to
// outlive its samples.
struct Animator::StateMix {
  std::array<ClipSample, kMostBlended> room;
  std::size_t count = 0;

  std::span<ClipSample> Samples() { return {room.data(), count}; }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
  FIELD(controller);
  FIELD(state);
  FIELD(offset);
  FIELD(speed);
  FIELD(culling);
  FIELD(reach);
}

void Animator::OnEnable() {
  if (!controller) throw std::logic_error("the animator has no controller");
  if (!channels_ && !controller->Channels().empty()) {
    channels_ = std::make_unique<ObjectChannels>(GetObject(), controller->Channels());
  }
  animators->Add(*this);
  if (!state.empty() && !HasState(state)) Log::Error("{}: there is no state '{}'", GetObject().Path(), state);
  // An animator that was only switched off still has its states and goes on from where it was.
  if (playing_.empty()) Enter(FirstState(), 0, offset);
}

void Animator::OnDisable() {
  animators->Remove(*this);
  // Only an inactive object forgets its states and starts afresh next time; disabling just the
  // component keeps them.
  if (!GetObject().IsActive()) playing_.clear();
}

void Animator::CrossFade(std::string_view name, float seconds, float start) {
  if (HasState(name)) {
    Enter(*controller->FindState(name), seconds, start);
  } else {
    Log::Error("{}: there is no state '{}'", GetObject().Path(), name);
  }
}

bool Animator::HasState(std::string_view name) const {
  return controller && controller->FindState(name) != nullptr;
}

std::string_view Animator::CurrentState() const {
  return playing_.empty() ? std::string_view() : playing_.back().state->name;
}

double Animator::StateTime() const { return playing_.empty() ? 0 : playing_.back().time; }

void Animator::SetInteger(std::string_view name, int value) {
  const std::optional<int> parameter = FindParameter(name);
  if (!parameter) return;
  // The controller's first values are shared until the first write, which makes this animator's
  // own copy. Parameters reads from whichever applies.
  if (parameters_.empty()) parameters_ = controller->FirstValues();
  parameters_[*parameter] = value;
}

int Animator::GetInteger(std::string_view name) const {
  const std::optional<int> parameter = FindParameter(name);
  return parameter ? Parameters()[*parameter] : 0;
}

const std::vector<int>& Animator::Parameters() const {
  return parameters_.empty() ? controller->FirstValues() : parameters_;
}

std::optional<int> Animator::FindParameter(std::string_view name) const {
  const std::optional<int> parameter = controller ? controller->FindParameter(name) : std::nullopt;
  if (!parameter) Log::Error("{}: there is no parameter '{}'", GetObject().Path(), name);
  return parameter;
}

// An empty or unknown name falls back to the controller's default state, so a wrong name is logged
// by OnEnable and something still plays.
const AnimatorState& Animator::FirstState() const {
  const AnimatorState* chosen = controller->FindState(state);
  return chosen != nullptr ? *chosen : controller->DefaultState();
}

void Animator::Enter(const AnimatorState& next, float fade, double start) {
  // Without a fade the older states go at once. That also leaves the new one alone, so the
  // division by the fade below is never reached with zero.
  if (fade <= 0) playing_.clear();
  if (playing_.size() == kMostBlended) playing_.erase(playing_.begin());
  const bool is_alone = playing_.empty();
  // A lone state starts at full weight. Otherwise weight grows from 0 at 1 / fade per second: a
  // fade of 0.25 seconds gives a rate of 4. A start of exactly 0 leaves the choice to EntryTime.
  playing_.push_back(
      {&next, start == 0 ? EntryTime(next) : start, is_alone ? 1.f : 0.f, is_alone ? 0 : 1 / fade});
  are_objects_stale_ = true;
  // The state is already in the list, so a behaviour that asks for the current state gets this
  // one.
  for (const auto& behaviour : next.behaviours) Guarded(this, [&] { behaviour->OnStateEnter(*this); });
}

void Animator::TickAll() {
  const Camera* camera = Camera::Main();
  *main_view = camera != nullptr ? std::optional(camera->ViewFrustum()) : std::nullopt;
  animators->ForEach([seconds = Time::Delta()](Animator& animator) { animator.Tick(seconds); });
}

void Animator::Tick(float seconds) {
  // Refers to the controller's state and not to the entry in playing_, which may be erased below
  // or by game code while this is still needed.
  const AnimatorState& current = *playing_.back().state;
  const double from = playing_.back().time;
  // A lone clip that does not loop stops changing once past its end. Comparing the time before
  // this step still lets the frame that crosses the end apply the final pose.
  if (playing_.size() > 1 || current.clip->Loops() || from <= current.clip->Length())
    are_objects_stale_ = true;
  std::size_t covered = 0;
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    Playing& playing = playing_[i];
    playing.time += seconds * speed * playing.state->speed;
    playing.weight = std::min(playing.weight + seconds * playing.fadeRate, 1.f);
    // The newest state at full weight hides all that are older. Weights of 1, 1 and 0.4 give index
    // 1, so the first entry is erased. The comparison is exact because the weight is capped at 1.
    if (playing.weight == 1) covered = i;
  }
  playing_.erase(playing_.begin(), playing_.begin() + covered);
  const double to = playing_.back().time;

  // Each of these may run game code that plays another state or deactivates the object.
  FollowTransitions(current, from, to);
  // The mark is cleared only when the pose is applied, so an animator that was culled catches up
  // on its first frame in view.
  if (channels_ && are_objects_stale_ && IsActiveAndEnabled() && !IsCulled()) {
    are_objects_stale_ = false;
    channels_->Apply(CurrentMix().Samples());
  }
  // Events come from the state that was current when the tick began, even if a transition has just
  // left it, so those near the end of a clip are not lost.
  for (const Clip::Event& event : current.clip->Events()) {
    if (current.clip->Passes(event.time, from, to)) CallHandler(event.handler, event.argument);
  }
}

void Animator::FollowTransitions(const AnimatorState& current, double from, double to) {
  const Clip& clip = *current.clip;
  const auto holds = [this](const auto& condition) {
    return Parameters()[condition.parameter] == condition.value;
  };
  for (const AnimatorState::Transition& transition : current.transitions) {
    // A looping clip is at its exit only in the frame that passes its end; any other clip stays
    // there once it has finished.
    const bool is_at_exit = clip.Loops() ? clip.Passes(clip.Length(), from, to) : to >= clip.Length();
    // A transition without conditions passes this test, as all_of holds for an empty list.
    if ((transition.waitsForExit && !is_at_exit) || !std::ranges::all_of(transition.conditions, holds))
      continue;
    // What the frame played beyond the end belongs to the next state, so that a chain keeps time.
    const bool has_just_ended = transition.waitsForExit && clip.Passes(clip.Length(), from, to);
    // With a clip of 1 second that goes from 0.9 to 1.1, the next state starts at 0.1. If the
    // conditions came true only later, it starts at 0 instead.
    const double beyond = clip.Loops() ? clip.TimeAfter(to) : to - clip.Length();
    // The first transition that fits wins, so their order is their priority, and one tick takes at
    // most one.
    return Enter(*transition.to, transition.fade, has_just_ended ? beyond : 0);
  }
}

// Searches from this object up through its parents and stops at the first component with the
// handler, so the nearest one shadows those above.
void Animator::CallHandler(std::string_view name, const Value& argument) const {
  for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const Fields fields = Fields::Of(*component);
      if (const Fields::Handler* handler = fields.FindHandler(name)) {
        return Guarded(component.get(), [&] { (*handler)(argument); });
      }
    }
  }
  Log::Error("{}: no component here or above has the handler '{}'", GetObject().Path(), name);
}

// With no main camera there is no view to be outside of, and nothing is culled.
bool Animator::IsCulled() const {
  return culling == AnimatorCulling::Offscreen && *main_view &&
         !(*main_view)->Intersects(Bounds::Around(GetObject().Position(), Vec3{2 * reach}));
}

Animator::StateMix Animator::CurrentMix() const {
  StateMix mix;
  for (const Playing& playing : playing_) {
    mix.room[mix.count++] = {playing.state, playing.state->clip->TimeAfter(playing.time), playing.weight};
  }
  // A model that has never run, as in a portrait, stands as it would begin.
  if (mix.count == 0 && controller)
    mix.room[mix.count++] = {&FirstState(), FirstState().clip->TimeAfter(offset)};
  return mix;
}

// The pose needs room for each bone of the skeleton. With nothing to play it is left untouched.
void Animator::Pose(const Skeleton& skeleton, std::span<BonePose> pose, std::optional<float> faded) const {
  StateMix mix = CurrentMix();
  if (mix.count == 0) return;
  const std::span<ClipSample> samples = mix.Samples();
  // Replaces the newest state's weight. It has no effect on a lone state, whose weight is not
  // read.
  if (faded) samples.back().weight = *faded;
  samples[0].state->clip->Pose(skeleton, samples[0].time, pose);
  // Each newer state is laid over the result so far. With B and C both at 0.5 over A, a shift ends
  // as a quarter A, a quarter B and half C.
  for (const auto& [newer, time, weight] : samples.subspan(1)) {
    std::array<BonePose, Skeleton::kMaxBones> over;
    newer->clip->Pose(skeleton, time, over);
    for (std::size_t i = 0; i < skeleton.Bones().size(); ++i) {
      pose[i] = {Lerp(pose[i].shift, over[i].shift, weight),
                 glm::slerp(pose[i].rotation, over[i].rotation, weight),
                 Lerp(pose[i].scale, over[i].scale, weight)};
    }
  }
}

// A random point in a looping clip keeps a crowd from moving in step; a clip that plays once has
// to begin at its start.
float CrowdPlayer::EntryTime(const AnimatorState& entered) {
  return entered.clip->Loops() ? crowd_phases->Float(0, entered.clip->Length()) : 0;
}

}  // namespace fh
