/*
 * Turns a list of whole poses into one track of curves for each bone. Every frame is read into a
 * pose that has a value for all bones, and then the frames are walked once for each part of each
 * bone to collect its keys. Parts that stay at rest get an empty curve, which Clip::Pose passes
 * over. Curves blend angles as plain numbers, so derived angles are first rewritten to lie close
 * to those of the frame before.
 */
#include "engine/animation/pose_frames.h"

#include "engine/animation/skeleton.h"
#include "engine/objects/fields.h"

namespace fh {
namespace {

struct BoneKey {
  Vec3 shift{}, angles{}, scale{1};
  bool is_derived = false;
};
using WholePose = std::vector<BoneKey>;

struct Frame {
  float time;
  std::shared_ptr<WholePose> pose;
  Value ease;
};

std::shared_ptr<WholePose> ReadPose(const Value& description, const Skeleton& skeleton) {
  description.AllowOnly({"pos", "rot", "scale", "derived"});
  auto pose = std::make_shared<WholePose>();
  // Unnamed bones need the skeleton's own scale here, which need not be 1, while shift and angles
  // rest at zero.
  for (const Skeleton::Bone& bone : skeleton.Bones()) pose->push_back({.scale = bone.rest.scale});
  const auto read = [&](std::string_view part, auto member) {
    if (description[part].IsNull()) return;
    for (const auto& [bone, value] : description[part].Members())
      ReadValue(value, (*pose)[skeleton.IndexOf(bone)].*member);
  };
  read("pos", &BoneKey::shift);
  read("rot", &BoneKey::angles);
  read("scale", &BoneKey::scale);
  read("derived", &BoneKey::is_derived);
  return pose;
}

Vec3 NearestAngles(Vec3 angles, Vec3 near) {
  // Moves each angle by whole turns to within 180 degrees of `near`: 10 near 350 becomes 370.
  const auto unwrapped = [near](Vec3 any) { return any - 360.f * glm::round((any - near) / 360.f); };
  const Vec3 direct = unwrapped(angles);
  // The same rotation can be written a second way. For (100, 0, 0) near (80, 170, 170) the flipped
  // form is (80, 180, 180), about 14 away, where the direct one is about 241 away.
  const Vec3 flipped = unwrapped({180 - angles.x, angles.y + 180, angles.z + 180});
  return glm::distance(direct, near) <= glm::distance(flipped, near) ? direct : flipped;
}

}  // namespace

std::vector<BoneTrack> ReadPoseFrames(const Value& description, const Skeleton& skeleton, bool loops) {
  const Value smooth = "smooth";
  std::vector<Frame> frames;
  for (const Value& frame : description.Items()) {
    const std::span<const Value> items = frame.Items();
    if (items.size() < 2 || items.size() > 3)
      throw ValueError("a frame is { time, pose } or { time, pose, ease }");
    frames.push_back({items[0].AsFloat(),
                      items[1].Built<WholePose>([&](const Value& pose) { return ReadPose(pose, skeleton); }),
                      items.size() == 3 ? items[2] : smooth});
  }

  std::vector<BoneTrack> tracks;
  for (int bone = 0; bone < std::ssize(skeleton.Bones()); ++bone) {
    // Empty when that part of the bone never leaves its rest.
    const auto curve_of = [&](Vec3 BoneKey::*part, Vec3 rest) {
      const auto is_at_rest = [&](const Frame& frame) { return (*frame.pose)[bone].*part == rest; };
      // Also true when there are no frames, so the constructor of Curve, which throws without
      // keys, is not reached then.
      if (std::ranges::all_of(frames, is_at_rest)) return Curve();
      std::vector<Curve::Key> keys;
      keys.reserve(frames.size());
      Vec3 value = rest;
      for (const Frame& frame : frames) {
        const BoneKey& key = (*frame.pose)[bone];
        // Each derived key is measured from the angles chosen for the frame before, the first from
        // rest. Turns about y of 170 and then -170 become 170 and 190, a move of 20 degrees and
        // not 340. Other angles stay as written, so full turns survive.
        value = part == &BoneKey::angles && key.is_derived ? NearestAngles(key.angles, value) : key.*part;
        keys.push_back(Curve::KeyAt(frame.time, Vec4(value, 1), frame.ease));
      }
      return Curve(std::move(keys), loops);
    };
    tracks.push_back({bone, curve_of(&BoneKey::shift, {}), curve_of(&BoneKey::angles, {}),
                      curve_of(&BoneKey::scale, skeleton.Bones()[bone].rest.scale)});
  }
  return tracks;
}

}  // namespace fh
