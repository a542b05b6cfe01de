/*
 * Builds a clip from its description and answers questions about it in time: where it stands,
 * whether an event is due, and how the bones lie. Reading goes from the loop flag and skeleton to
 * frames, then tracks, then the length, because each step relies on those before it. Afterwards
 * TimeAfter turns seconds of play into a time within the clip, which is what Pose expects, while
 * Passes works on seconds of play directly.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/object_channels.h"
#include "engine/objects/fields.h"

namespace fh {

std::shared_ptr<Clip> Clip::FromDescription(const Value& description) {
  description.AllowOnly({"length", "loop", "skeleton", "frames", "events"});
  auto clip = std::make_shared<Clip>();
  // Must be known before any curve is read, since a curve works out its slopes differently when it
  // loops.
  clip->loops_ = ValueOr(description["loop"], false);
  clip->skeleton_ = ValueOr(description["skeleton"], clip->skeleton_);
  if (!description["frames"].IsNull()) clip->ReadFrames(description["frames"]);
  for (const Value& track : description.Items()) {
    const bool is_of_bone = !track["bone"].IsNull();
    const std::string& target = track[is_of_bone ? "bone" : "path"].AsString();
    try {
      is_of_bone ? clip->ReadBoneTrack(track) : clip->ReadObjectTrack(track);
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("track '{}': {}", target, error.what()));
    }
  }
  clip->length_ = ValueOr(description["length"], clip->length_);
  // A loop without length would make TimeAfter and Passes divide by zero, so such a clip counts as
  // not looping.
  clip->loops_ = clip->loops_ && clip->length_ > 0;
  for (const std::vector<Value>& event : ValueOr(description["events"], std::vector<std::vector<Value>>{})) {
    if (event.size() < 2) throw ValueError("an event is { time, handler } or { time, handler, argument }");
    clip->events_.push_back({event[0].AsFloat(), event[1].AsString(), event.size() > 2 ? event[2] : Value()});
  }
  return clip;
}

void Clip::ReadFrames(const Value& frames) {
  if (!skeleton_) throw ValueError("a clip with frames needs a skeleton");
  // This replaces the list, so frames must be read before the single bone tracks, which are
  // appended. Pose applies tracks in order, so a bone's own track wins over the frames.
  bone_tracks_ = ReadPoseFrames(frames, *skeleton_, loops_);
  if (!frames.Items().empty()) length_ = frames.Items().back().Items()[0].AsFloat();
}

void Clip::ReadBoneTrack(const Value& track) {
  track.AllowOnly({"bone", "pos", "rot", "scale"});
  if (!skeleton_) throw ValueError("a clip with bones needs a skeleton");
  bone_tracks_.push_back({skeleton_->IndexOf(track["bone"].AsString()), ReadCurve(track["pos"]),
                          ReadCurve(track["rot"]), ReadCurve(track["scale"])});
}

void Clip::ReadObjectTrack(const Value& track) {
  for (const auto& [property, keys] : track.Members()) {
    if (property == "path") continue;
    if (!ObjectChannels::IsProperty(property))
      throw ValueError(fmt::format("unknown property '{}'", property));
    object_curves_.push_back({{track["path"].AsString(), property}, ReadCurve(keys)});
  }
}

Curve Clip::ReadCurve(const Value& description) {
  if (description.IsNull()) return {};
  Curve curve(description, loops_);
  length_ = std::max(length_, curve.EndTime());
  return curve;
}

// In a loop of 2 s, 5 s of play gives 5 - 2 * 2 = 1, and exactly 2 s gives 0 again.
float Clip::TimeAfter(double played) const {
  return static_cast<float>(loops_ ? played - std::floor(played / length_) * length_
                                   : std::clamp<double>(played, 0, length_));
}

bool Clip::Passes(float time, double from, double to) const {
  // Finds the first lap in which the moment is not before `from`. With time 0.5, length 2 and a
  // range from 4.4 to 4.6, that is ceil(1.95) = 2 laps, so next is 4.5 and the answer is yes. The
  // floor of 0 keeps a moment at the very end of the loop from counting as passed at the start of
  // play.
  const double laps = loops_ ? std::max(std::ceil((from - time) / length_), 0.0) : 0;
  const double next = time + laps * length_;
  return from <= next && next < to;
}

void Clip::Pose(const Skeleton& skeleton, float time, std::span<BonePose> pose) const {
  std::ranges::transform(skeleton.Bones(), pose.begin(), &Skeleton::Bone::rest);
  // Tracks hold bone indices of the clip's own skeleton, which mean nothing in another, so it must
  // be the very same object.
  if (&skeleton != skeleton_.get()) return;
  for (const BoneTrack& track : bone_tracks_) {
    BonePose& bone = pose[track.bone];
    // An empty curve has no key for At to read, and leaves the rest value in place.
    if (!track.shift.IsEmpty()) bone.shift = track.shift.At(time);
    if (!track.angles.IsEmpty()) bone.rotation = Euler(Vec3(track.angles.At(time)));
    if (!track.scale.IsEmpty()) bone.scale = track.scale.At(time);
  }
}

}  // namespace fh
