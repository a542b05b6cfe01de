// A graphic that shows a moving 3D model, drawn anew every frame. For one that stands still, a sprite is much
// cheaper. The model belongs on a layer that no camera draws.
#pragma once

#include <memory>

#include "engine/drawing/model_picture.h"
#include "engine/ui/graphic.h"

namespace fh {

class ModelView final : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect) override;

 private:
  Ref<Object> model;
  PictureView view_;
  // Held until the canvas has drawn it.
  std::shared_ptr<RenderTexture> picture_;
};

}  // namespace fh
