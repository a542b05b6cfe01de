// For work on the art: putting any template into the world, looking at it from anywhere, and listing objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/object.h"

namespace fh {

struct Viewpoint {
  Vec3 target{0};
  float distance = 230;
  float pitch = 45;
  float yaw = 228;
};

// A venue object goes to that place, and a piece of interface onto a canvas over the screen. The asset's name
// may leave out "Assets/", "Assets/GameMain/" and ".lua".
Object& ShowTemplate(std::string_view asset, Vec3 position);
// From now on the picture is that of a free camera, which the game does not move.
void PlaceCamera(const Viewpoint& viewpoint);
// One indented line for each object, with its components, down to that many levels below the top.
std::vector<std::string> DescribeTree(const Object& top, int depth);

}  // namespace fh
