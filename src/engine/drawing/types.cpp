/*
 * Registers the four drawing component types with ComponentTypes in one call, and touches nothing
 * else.
 */
#include "engine/drawing/types.h"

#include "engine/drawing/blob_shadow.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/lighting.h"
#include "engine/drawing/mesh_renderer.h"

namespace fh {

void AddDrawingTypes() { ComponentTypes::Add<BlobShadow, Camera, Lighting, MeshRenderer>(); }

}  // namespace fh
