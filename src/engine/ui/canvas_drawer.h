// Draws the canvases: those on the screen over the finished picture, and those in the world among the
// transparent things of each camera that sees them, or last of all it draws (`overScene`). Nothing is painted
// in a frame that is not drawn.
#pragma once

#include <deque>
#include <span>

#include "engine/drawing/renderer.h"
#include "engine/ui/painting/paint_batches.h"

namespace fh {

struct ShownGraphic;

// Paints into `batches`, in the space that `from_world` leads to.
void PaintGraphics(std::span<const ShownGraphic> graphics, const Mat4& from_world, float pixels_per_unit,
                   PaintBatches& batches);

// Needs a GpuPass in pixels.
void DrawScreenCanvases();

// A root canvas in the world adds one of these beside itself. It shows through whatever stands before it.
// Rectangles that hang from a plain object below the canvas keep their own place and facing in the world.
class WorldCanvasRenderer final : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  std::vector<ShownGraphic> Graphics() const;

  std::deque<PaintBatches> sheets_;
};

}  // namespace fh
