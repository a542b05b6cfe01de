// A Clip is a list of tracks, each of which keys one bone or one object with curves (see curve.h):
//
//   { length = 2, loop = true, skeleton = skeleton,
//     { bone = "head", rot = curve, pos = curve, scale = curve },      -- `pos` counts from the joint's rest
//     { path = "Frame/Door", pos = curve, rot = curve, scale = curve, active = curve, alpha = curve },
//     frames = { { 0, pose }, ... },                                   -- all bones at once: pose_frames.h
//     events = { { 0.5, "OnHit", argument } },
//   }
//
// A path starts at the animator's object, which is ".". Rotations are Euler angles, keyed as numbers, so 720
// is two turns. Any other name is one of the AnimatedProperties. Without a length the clip ends at its last
// key. An event calls the handler of that name on the nearest component at or above the animator.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/pose_frames.h"
#include "engine/animation/skeleton.h"
#include "engine/core/value.h"

namespace fh {

// One property of the object at a path.
struct ChannelName {
  std::string path;
  std::string property;

  bool operator==(const ChannelName&) const = default;
};

class Clip {
 public:
  struct ObjectCurve {
    ChannelName channel;
    Curve curve;
  };
  struct Event {
    float time;
    std::string handler;
    Value argument;
  };

  static std::shared_ptr<Clip> FromDescription(const Value& description);

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  std::span<const ObjectCurve> ObjectCurves() const { return object_curves_; }
  std::span<const Event> Events() const { return events_; }

  // Where the clip stands after playing for so long.
  float TimeAfter(double played) const;
  // Whether the moment `time` of the clip comes from `from` up to, but without, `to` seconds of play.
  bool Passes(float time, double from, double to) const;
  // Bones that the clip does not key are at rest, as are all of a skeleton that is not the clip's.
  void Pose(const Skeleton& skeleton, float time, std::span<BonePose> pose) const;

 private:
  void ReadFrames(const Value& frames);
  void ReadBoneTrack(const Value& track);
  void ReadObjectTrack(const Value& track);
  Curve ReadCurve(const Value& description);

  float length_ = 0;
  bool loops_ = false;
  std::shared_ptr<const Skeleton> skeleton_;
  std::vector<BoneTrack> bone_tracks_;
  std::vector<ObjectCurve> object_curves_;
  std::vector<Event> events_;
};

}  // namespace fh
