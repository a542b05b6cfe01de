/*
 * Turns a description into the fixed graph that animators play: parameters held as integers,
 * states with their clips, and the transitions between them. The order of the build matters, since
 * later steps keep pointers and indices into what earlier ones made: parameters first, then the
 * names of the states, their contents, the default, and last one common list of object channels. A
 * name that is not found throws ValueError, so a half-built controller is not handed out.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

namespace fh {
namespace {

// A boolean becomes 0 or 1, so first values and the conditions of transitions are both plain
// integers.
int ReadParameterValue(const Value& value) { return value.IsBool() ? value.AsBool() : value.AsInt(); }

std::span<const Value> ItemsOrNone(const Value& list) {
  return list.IsNull() ? std::span<const Value>() : list.Items();
}

std::span<const Value::Member> MembersOrNone(const Value& map) {
  return map.IsNull() ? std::span<const Value::Member>() : map.Members();
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromDescription(const Value& description) {
  description.AllowOnly({"default", "parameters", "states"});
  auto controller = std::make_shared<AnimatorController>();
  for (const auto& [name, value] : MembersOrNone(description["parameters"])) {
    controller->parameters_.push_back(name);
    controller->first_values_.push_back(ReadParameterValue(value));
  }

  // Transitions point at states, so all of them stand before any is read.
  std::vector<AnimatorState>& states = controller->states_;
  // After this loop the vector must not grow or be reordered: transitions and default_state_ keep
  // plain pointers to its elements.
  for (const auto& [name, state] : description["states"].Members()) states.emplace_back().name = name;
  for (AnimatorState& state : states) {
    try {
      controller->ReadState(description["states"][state.name], state);
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("state '{}': {}", state.name, error.what()));
    }
  }
  const Value& first = description["default"];
  // A lone state is its own default. An empty list fails here too, so `states[0]` below exists
  // whenever it is used.
  if (first.IsNull() && states.size() != 1) throw ValueError("the controller needs a default state");
  controller->default_state_ = first.IsNull() ? &states[0] : &controller->RequireState(first.AsString());
  controller->GatherChannels();
  return controller;
}

void AnimatorController::ReadState(const Value& description, AnimatorState& state) const {
  // With no `clip` member the whole description is the clip, and the state keeps speed 1 and has
  // no transitions or behaviours.
  if (description["clip"].IsNull()) return ReadValue(description, state.clip);
  description.AllowOnly({"clip", "speed", "transitions", "behaviours"});
  ReadValue(description["clip"], state.clip);
  state.speed = ValueOr(description["speed"], state.speed);
  for (const Value& transition : ItemsOrNone(description["transitions"])) {
    state.transitions.push_back(ReadTransition(transition));
  }
  for (const Value& behaviour : ItemsOrNone(description["behaviours"])) {
    state.behaviours.push_back(StateBehaviours::Create(behaviour));
  }
}

AnimatorState::Transition AnimatorController::ReadTransition(const Value& description) const {
  description.AllowOnly({"to", "when", "exit", "fade"});
  AnimatorState::Transition transition{&RequireState(description["to"].AsString()),
                                       {},
                                       ValueOr(description["exit"], false),
                                       ValueOr(description["fade"], 0.f)};
  for (const auto& [name, value] : MembersOrNone(description["when"])) {
    const std::optional<int> parameter = FindParameter(name);
    if (!parameter) throw ValueError(fmt::format("there is no parameter '{}'", name));
    transition.conditions.push_back({*parameter, ReadParameterValue(value)});
  }
  return transition;
}

// Gives all states the same numbering of channels, so that one index serves for any of them. If
// the first state keys two channels and the second a third one, their lists end as { a, b, null }
// and { null, null, c }. The pointers lead into the clips, which the states keep alive.
void AnimatorController::GatherChannels() {
  for (AnimatorState& state : states_) {
    for (const auto& [channel, curve] : state.clip->ObjectCurves()) {
      const std::size_t index = std::ranges::find(channels_, channel) - channels_.begin();
      if (index == channels_.size()) channels_.push_back(channel);
      state.curves.resize(channels_.size());
      state.curves[index] = &curve;
    }
  }
  // States read early were sized before later ones added channels, so they are filled up with
  // nulls here.
  for (AnimatorState& state : states_) state.curves.resize(channels_.size());
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  const auto state = std::ranges::find(states_, name, &AnimatorState::name);
  return state == states_.end() ? nullptr : &*state;
}

const AnimatorState& AnimatorController::RequireState(std::string_view name) const {
  const AnimatorState* state = FindState(name);
  if (state == nullptr) throw ValueError(fmt::format("there is no state '{}'", name));
  return *state;
}

// The index fits parameters_ and first_values_ alike, since both are filled in step.
std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
  const auto parameter = std::ranges::find(parameters_, name);
  if (parameter == parameters_.end()) return std::nullopt;
  return static_cast<int>(parameter - parameters_.begin());
}

}  // namespace fh
