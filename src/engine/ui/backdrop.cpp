/*
 * Paints the image in two bands, under and over the main camera's rectangle, after bringing that
 * rectangle's edges into local coordinates.
 */
#include "engine/ui/backdrop.h"

#include "engine/drawing/camera.h"
#include "engine/ui/painting/painter.h"

namespace fh {

void Backdrop::Paint(Painter& painter, const Rect& rect) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return Image::Paint(painter, rect);
  const float bottom = GetRectTransform().ScreenToLocal(camera->PixelRect().Min()).y;
  const float top = GetRectTransform().ScreenToLocal(camera->PixelRect().Max()).y;
  for (const Rect& band :
       {Rect::Between(rect.Min(), {rect.Max().x, bottom}), Rect::Between({rect.x, top}, rect.Max())}) {
    // Leaves out a band less than half a pixel high.
    if (band.height * painter.PixelsPerUnit() < 0.5f) continue;
    const Painter::Scope scope(painter);
    painter.Clip(band);
    // Given the whole rectangle, not the band, so that both bands show parts of one undivided
    // picture.
    Image::Paint(painter, rect);
  }
}

}  // namespace fh
