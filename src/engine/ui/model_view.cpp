/*
 * Draws a model into a picture with as many pixels as its rectangle covers, then paints that
 * picture there.
 */
#include "engine/ui/model_view.h"

#include "engine/drawing/texture.h"
#include "engine/ui/painting/painter.h"

namespace fh {

void ModelView::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELD(model);
  fields.Add("angles", view_.angles);
  fields.Add("zoom", view_.zoom);
}

void ModelView::Paint(Painter& painter, const Rect& rect) {
  view_.width = static_cast<int>(rect.width * painter.PixelsPerUnit());
  view_.height = static_cast<int>(rect.height * painter.PixelsPerUnit());
  // Sizes are cut to whole pixels, so anything under one pixel draws nothing.
  if (view_.width < 1 || view_.height < 1) return;
  picture_ = DrawModelPicture(*model, view_);
  painter.Picture(rect, *picture_);
}

}  // namespace fh
