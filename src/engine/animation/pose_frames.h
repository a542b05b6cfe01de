// Whole poses, keyed over time, as the curves of the bones that they move:
//
//   { { 0, pose }, { 0.4, pose, "outQuad" }, ... }
//   pose = { rot = { head = angles, ... }, pos = { ... }, scale = { ... }, derived = { armR = true } }
//
// A frame is reached smoothly unless it names an ease, and what a pose leaves out is at rest. A `derived`
// rotation may be written as any equivalent angles; the bone takes the short way to it. Each pose is read
// once, however many frames and clips use it, which keeps a long game of many players quick to load.
#pragma once

#include <vector>

#include "engine/animation/curve.h"

namespace fh {

class Skeleton;

struct BoneTrack {
  int bone;
  Curve shift, angles, scale;
};

std::vector<BoneTrack> ReadPoseFrames(const Value& frames, const Skeleton& skeleton, bool loops);

}  // namespace fh
