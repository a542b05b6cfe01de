// Turns a solid into coloured, shaded triangles, with as few vertices as its creases allow.
#pragma once

#include <optional>

#include "engine/drawing/mesh.h"
#include "engine/meshes/solid.h"

namespace fh {

struct Finish {
  Color color;
  // In place of `color`: on faces that look up, on stripes, and at the top of a gradient from the shape's
  // foot.
  std::optional<Color> top;
  std::optional<Color> stripe;
  std::optional<Color> fade;
  VertexTags tags;
  bool isSmooth = false;
  // Takes no light.
  bool glows = false;
  // Without it, faces that look so far down that the camera never sees them are dropped.
  bool hasBottom = true;
};

// Adds positions, normals, colours, tags and triangles.
void AppendShaded(MeshData& mesh, const Solid& solid, const Finish& finish);

}  // namespace fh
