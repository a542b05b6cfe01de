// An AnimatorController names the states that an Animator can be in, and says when it moves on by itself.
//
//   { default = "shut", parameters = { IsOpen = false, Trick = 0 },
//     states = {
//       Empty = {},                                      -- a state may be just its clip (see clip.h)
//       shut = { clip = clip, speed = 2, behaviours = { { "Class", field = 1 } },
//         transitions = { { to = "open", when = { IsOpen = true }, fade = 0.1 }, { to = "Empty", exit = true
//         } } },
//   } }
//
// The first transition whose parameters all have the values in `when` is taken; with `exit`, only as the clip
// reaches its end. A controller of one state needs no default.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"

namespace fh {

struct AnimatorState {
  struct Condition {
    int parameter;
    int value;
  };
  struct Transition {
    const AnimatorState* to;
    std::vector<Condition> conditions;
    bool waitsForExit;
    float fade;
  };

  std::string name;
  std::shared_ptr<const Clip> clip;
  float speed = 1;
  std::vector<Transition> transitions;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  // For each of the controller's channels, the clip's curve or null.
  std::vector<const Curve*> curves;
};

// One of the states that make up what an animator shows, and how much it covers those before it.
struct ClipSample {
  const AnimatorState* state = nullptr;
  float time = 0;
  float weight = 1;
};

class AnimatorController {
 public:
  static std::shared_ptr<AnimatorController> FromDescription(const Value& description);

  const AnimatorState& DefaultState() const { return *default_state_; }
  const AnimatorState* FindState(std::string_view name) const;
  std::optional<int> FindParameter(std::string_view name) const;
  const std::vector<int>& FirstValues() const { return first_values_; }
  // Everything about objects that any of the states drives.
  std::span<const ChannelName> Channels() const { return channels_; }

 private:
  void ReadState(const Value& description, AnimatorState& state) const;
  AnimatorState::Transition ReadTransition(const Value& description) const;
  const AnimatorState& RequireState(std::string_view name) const;
  void GatherChannels();

  std::vector<AnimatorState> states_;
  const AnimatorState* default_state_ = nullptr;
  std::vector<std::string> parameters_;
  std::vector<int> first_values_;
  std::vector<ChannelName> channels_;
};

}  // namespace fh
