// What one animator drives among its objects. A place, rotation, scale or activity that the playing clips
// leave alone goes back to what it was when first bound; a component's property keeps its last value.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animated_properties.h"

namespace fh {

struct ChannelName;
struct ClipSample;

class ObjectChannels {
 public:
  static bool IsProperty(std::string_view name);

  // A channel that is not there is logged as an error, and left out.
  ObjectChannels(Object& top, std::span<const ChannelName> names);

  void Apply(std::span<const ClipSample> samples);

 private:
  struct Channel {
    AnimatedProperties::Setter set;
    std::optional<Vec4> rest;
    // Its values are then the parts of a quaternion.
    bool isRotation = false;
    bool isDriven = false;
  };

  static Channel Bind(Object& object, std::string_view property);

  std::vector<Channel> channels_;
};

}  // namespace fh
