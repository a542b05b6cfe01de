// Merges a description, a tree of shapes and groups, into one mesh. docs/content.md lists the shapes and
// their keys. The same description always gives the same mesh.
#pragma once

#include "engine/core/value.h"
#include "engine/drawing/mesh.h"

namespace fh {

// Throws a ValueError that names the shape at fault.
Mesh BuildMesh(const Value& description);

}  // namespace fh
