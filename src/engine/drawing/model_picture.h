// A model drawn to a picture, for icons and portraits.
#pragma once

#include <memory>

#include "engine/math/math.h"

namespace fh {

class Object;
class RenderTexture;

struct PictureView {
  int width = 256;
  int height = 256;
  // Where the camera looks, as Euler angles.
  Vec3 angles{30, 228, 0};
  // At 1 the model just fits.
  float zoom = 1;
};

// Draws the enabled renderers of `model`, which may be inactive or a prototype, and of its descendants that
// are active themselves. The background is clear and the colours are premultiplied. It needs a GL context,
// and may be called in the middle of a frame.
std::shared_ptr<RenderTexture> DrawModelPicture(const Object& model, const PictureView& view);

}  // namespace fh
