/*
 * Connects the numbered channels of a controller to real objects and writes blended clip values to
 * them. The constructor looks up each object once and keeps a setter, along with the value to
 * return to where there is one. Apply then samples the curves of all playing states for each
 * channel and mixes them in order. Channel i here must be channel i of the controller, as the
 * curves are found by that index.
 */
#include "engine/animation/object_channels.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"

namespace fh {
namespace {

Vec4 PartsOf(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion's constructor takes w first, whereas the parts keep it last.
Quat RotationOf(Vec4 parts) { return {parts.w, parts.x, parts.y, parts.z}; }

// The setter holds a Ref and looks the object up at each call, so it does nothing once the object
// is gone.
template <class Set>
AnimatedProperties::Setter WhileThere(Ref<Object> target, Set set) {
  return [=](Vec4 value) {
    if (Object* object = target.Get()) set(*object, value);
  };
}

}  // namespace

bool ObjectChannels::IsProperty(std::string_view name) {
  return name == "pos" || name == "rot" || name == "scale" || name == "active" ||
         AnimatedProperties::Exists(name);
}

ObjectChannels::ObjectChannels(Object& top, std::span<const ChannelName> names) {
  for (const auto& [path, property] : names) {
    Object* object = top.Find(path);
    // A missing object still gets an empty channel, since leaving it out would shift the index of
    // those after it.
    channels_.push_back(object != nullptr ? Bind(*object, property) : Channel{});
    if (!channels_.back().set)
      Log::Error("{}: there is no '{}' of '{}' to animate", top.Path(), property, path);
  }
}

ObjectChannels::Channel ObjectChannels::Bind(Object& object, std::string_view property) {
  if (property == "pos") {
    return {WhileThere(object, [](Object& it, Vec4 value) { it.SetLocalPosition(value); }),
            Vec4(object.LocalPosition(), 0)};
  }
  if (property == "rot") {
    return {WhileThere(object, [](Object& it, Vec4 value) { it.SetLocalRotation(RotationOf(value)); }),
            PartsOf(object.LocalRotation()), true};
  }
  if (property == "scale") {
    return {WhileThere(object, [](Object& it, Vec4 value) { it.SetLocalScale(value); }),
            Vec4(object.LocalScale(), 0)};
  }
  if (property == "active") {
    // Activity blends as a number from 0 to 1, so in a fade from active to inactive the object
    // switches off once the weight passes 0.5.
    return {WhileThere(object, [](Object& it, Vec4 value) { it.SetActive(value.x >= 0.5f); }),
            Vec4(object.IsActiveSelf() ? 1 : 0)};
  }
  return {AnimatedProperties::Bind(object, property), std::nullopt};
}

void ObjectChannels::Apply(std::span<const ClipSample> samples) {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    const bool is_keyed = std::ranges::any_of(
        samples, [i](const ClipSample& sample) { return sample.state->curves[i] != nullptr; });
    // A channel is written once more after its last curve stops, which brings it back to rest.
    // From then on it is left alone, and other code may move the object.
    const bool was_keyed = std::exchange(channel.isDriven, is_keyed);
    if (!channel.set || !(is_keyed || was_keyed)) continue;

    std::optional<Vec4> blend;
    // The first value counts in full and each later one covers the result by its weight: 0, then
    // 10 at 0.5, then 20 at 0.25 gives 5 and then 8.75. A state without a curve adds the rest
    // value, or is skipped if there is none.
    for (const auto& [state, time, weight] : samples) {
      std::optional<Vec4> value = channel.rest;
      if (const Curve* curve = state->curves[i]) {
        value = channel.isRotation ? PartsOf(Euler(Vec3(curve->At(time)))) : curve->At(time);
      }
      if (!value) continue;
      if (!blend) {
        blend = value;
      } else if (channel.isRotation) {
        blend = PartsOf(glm::slerp(RotationOf(*blend), RotationOf(*value), weight));
      } else {
        blend = Lerp(*blend, *value, weight);
      }
    }
    if (blend) channel.set(*blend);
  }
}

}  // namespace fh
