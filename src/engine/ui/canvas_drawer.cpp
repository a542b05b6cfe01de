/*
 * Turns lists of shown graphics into paint batches and draws them with one shared interface
 * material. Screen graphics are painted in pixels and drawn at once. World graphics are split into
 * runs that hang from the same sheet; each run is painted in its sheet's own space and handed to
 * the draw list as a callback, so painting happens in Submit and drawing when the list runs it.
 * Both ways go through PaintGraphics, which shares one set of glyph textures.
 */
#include "engine/ui/canvas_drawer.h"

#include "engine/core/run_state.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/material.h"
#include "engine/drawing/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painting/glyph_textures.h"
#include "engine/ui/painting/painter.h"

namespace fh {
namespace {

// One step of an 8-bit channel. PaintGraphics skips a graphic whose final alpha is below it.
constexpr float kInvisible = 1.f / 255;

struct Drawing {
  GlyphTextures glyphs;
  PaintBatches screen;
  std::optional<Material> material;
};

RunState<Drawing> drawing;

// The material is made at the first draw that asks for it, then reused by screen and world
// canvases alike.
const Material& InterfaceMaterial() {
  return drawing->material ? *drawing->material : drawing->material.emplace("ui");
}

// How many pixels long the object's own X unit comes out in this view.
float PixelsPerUnit(const Object& object, const GpuView& view) {
  // An empty viewport stands for the whole target.
  const float view_height = view.viewport.IsEmpty() ? view.target->Size().y : view.viewport.height;
  // Under a perspective projection w is the depth in front of the camera; under an orthographic
  // one it is 1, so the formula below serves both.
  const float depth = (view.projection * view.view * Vec4(object.Position(), 1)).w;
  const float unit = glm::length(Vec3(object.WorldMatrix()[0]));
  // Clip space is two units high, hence the half. A unit of length 1 at depth 10, with a
  // projection scale of 2 and a view 1000 pixels high, gives 1 * 2 / 10 * 1000 / 2 = 100 pixels.
  // The floor on depth keeps a sheet at or behind the camera from dividing by zero or turning
  // negative.
  return unit * std::abs(view.projection[1][1]) / std::max(depth, 1e-3f) * view_height / 2;
}

// The top of the unbroken line of rectangles that a graphic hangs from. It is painted in that one's plane.
const Object& SheetOf(const ShownGraphic& shown) {
  const Object* sheet = &shown.graphic->GetObject();
  while (RectTransform::Of(sheet->Parent()) != nullptr) sheet = sheet->Parent();
  return *sheet;
}

Bounds BoundsOfSheet(const Object& sheet) {
  // Children may stand well outside its own rectangle.
  constexpr float kMargin = 3;
  const Vec2 size = sheet.Require<RectTransform>().Size();
  return Bounds::Around(sheet.Position(),
                        Vec3(glm::length(sheet.WorldMatrix() * Vec4(size, 0, 0)) + 2 * kMargin));
}

}  // namespace

void PaintGraphics(std::span<const ShownGraphic> graphics, const Mat4& from_world, float pixels_per_unit,
                   PaintBatches& batches) {
  batches.Clear();
  Painter painter(batches, drawing->glyphs, pixels_per_unit);
  for (const auto& [graphic, inherited] : graphics) {
    const Color tint = graphic->GetColor() * graphic->Tint() * Color().WithAlpha(inherited.alpha);
    const Mat4 placement = from_world * graphic->GetObject().WorldMatrix();
    // Written as a negated "greater than" so that a NaN determinant counts as flattened too, which
    // "== 0" would let through.
    const bool is_flattened = !(std::abs(glm::determinant(glm::mat2(placement))) > 0);
    if (tint.a < kInvisible || is_flattened || (inherited.clip && inherited.clip->IsEmpty())) continue;

    const Painter::Scope scope(painter);
    if (inherited.clip) {
      // The clip holds just x and y in world axes, so the graphic's own z completes its corners
      // before they are taken into the painted space.
      const float z = graphic->GetObject().Position().z;
      const Vec2 a = TransformPoint(from_world, Vec3(inherited.clip->Min(), z));
      const Vec2 b = TransformPoint(from_world, Vec3(inherited.clip->Max(), z));
      // The transform may turn or mirror the corners: (5, 1) and (2, 4) must become a rectangle
      // from (2, 1) to (5, 4).
      painter.Clip(Rect::Between(glm::min(a, b), glm::max(a, b)));
    }
    painter.Transform(placement);
    painter.Tint(tint);
    if (inherited.isGrey) painter.Grey();
    Guarded(graphic, [&, shown = graphic] { shown->Paint(painter, shown->GetRectTransform().LocalRect()); });
  }
}

void DrawScreenCanvases() {
  // Must come before the graphics are collected, so that the list reflects this frame's canvases.
  Canvas::UpdateAll();
  PaintGraphics(Canvas::ScreenGraphics(), Mat4(1), 1, drawing->screen);
  drawing->screen.Draw(InterfaceMaterial(), Mat4(1));
}

Bounds WorldCanvasRenderer::WorldBounds() const {
  Bounds bounds;
  for (const ShownGraphic& shown : Graphics()) bounds.Include(BoundsOfSheet(SheetOf(shown)));
  return bounds;
}

std::vector<ShownGraphic> WorldCanvasRenderer::Graphics() const {
  const Canvas& root = GetObject().Require<Canvas>();
  std::vector<ShownGraphic> graphics;
  // Nested canvases are layers of their own; those with the same root are gathered here in the
  // order of the layer list, which is the order of painting.
  for (const Canvas* layer : Canvas::WorldLayers()) {
    if (&layer->Root() == &root) layer->CollectGraphics(graphics);
  }
  return graphics;
}

void WorldCanvasRenderer::Submit(DrawList& list) {
  const Canvas& canvas = GetObject().Require<Canvas>();
  const int order = canvas.SortingOrder();
  const bool is_over_scene = canvas.IsOverScene();
  const std::vector<ShownGraphic> graphics = Graphics();
  std::size_t used = 0;
  for (auto next = graphics.begin(); next != graphics.end();) {
    const Object& sheet = SheetOf(*next);
    const auto first = next;
    // A run ends where the sheet changes. Graphics on sheets A, A, B, A make three runs, not two,
    // which keeps the painting order.
    next = std::find_if(first, graphics.end(), [&](const auto& shown) { return &SheetOf(shown) != &sheet; });
    const Mat4 matrix = sheet.WorldMatrix();
    // A matrix with a zero determinant has no inverse, and the inverse is needed below.
    if (glm::determinant(matrix) == 0 || !list.ViewFrustum().Intersects(BoundsOfSheet(sheet))) continue;

    // Batches are reused from call to call and the deque grows at need. Appending to a deque
    // leaves references to its elements valid, which the callbacks rely on; a vector would move
    // them. Since `used` restarts at 0, a further call paints over these batches, so earlier
    // callbacks must have run by then.
    if (used == sheets_.size()) sheets_.emplace_back();
    PaintBatches& batches = sheets_[used++];
    PaintGraphics({first, next}, glm::inverse(matrix), PixelsPerUnit(sheet, list.View()), batches);
    auto draw = [&batches, matrix] { batches.Draw(InterfaceMaterial(), matrix); };
    if (is_over_scene) {
      list.AddOverScene(sheet.Position(), order, std::move(draw));
    } else {
      list.AddCustom(sheet.Position(), order, std::move(draw));
    }
  }
}

}  // namespace fh
