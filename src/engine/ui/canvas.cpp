/*
 * Decides which canvases are layers, in what order they are drawn, and which graphics belong to
 * each. Enabled canvases register in a shared list; Layers filters and sorts it, and Collect walks
 * down from each layer's object. On the way down, groups and masks narrow an Inherited value that
 * is stored with each graphic. UpdateAll refits the screen roots before layouts are updated, since
 * a new root size changes what is laid out below it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_drawer.h"
#include "engine/ui/graphic.h"

namespace fh {
namespace {

// In the order of enabling, which decides between layers of one sorting order.
RunState<std::vector<Canvas*>> enabled_canvases;

// Finds a disabled canvas too, so callers check that themselves. Comparing exact types is enough,
// as Canvas is final.
const Canvas* CanvasOn(const Object& object) {
  const ComponentType* type = &TypeOf<Canvas>();
  for (const auto& component : object.Components()) {
    if (&component->Type() == type) return static_cast<const Canvas*>(component.get());
  }
  return nullptr;
}

void TakeOver(const Object& object, Inherited& inherited) {
  RectTransform* rect = RectTransform::Of(&object);
  if (rect == nullptr) return;
  for (const UIElement* part : rect->Parts()) {
    if (part->IsEnabled()) part->HandDown(inherited);
  }
}

// Expects `inherited` to include what this object's own parts hand down. An object's graphics come
// before those of its children, and earlier children before later ones, so later ones are drawn on
// top.
void Collect(const Object& object, const Inherited& inherited, std::vector<ShownGraphic>& graphics) {
  if (RectTransform* rect = RectTransform::Of(&object)) {
    for (UIElement* part : rect->Parts()) {
      if (Graphic* graphic = part->AsGraphic(); graphic != nullptr && graphic->IsActiveAndEnabled())
        graphics.push_back({graphic, inherited});
    }
  }
  for (const auto& child : object.Children()) {
    if (!child->IsActive()) continue;
    const Canvas* canvas = CanvasOn(*child);
    // A layer collects its own graphics, so taking them here would draw them twice. A disabled
    // canvas hides everything below it.
    if (canvas != nullptr && (canvas->IsLayer() || !canvas->IsEnabled())) continue;
    // A copy for each child, so that a group or mask on one does not reach its siblings.
    Inherited below = inherited;
    TakeOver(*child, below);
    Collect(*child, below, graphics);
  }
}

}  // namespace

Inherited InheritedBy(const Object& object) {
  Inherited inherited = object.Parent() == nullptr ? Inherited{} : InheritedBy(*object.Parent());
  // Dropped before this object's own parts are added, so a mask on the layer's own object still
  // clips it.
  if (const Canvas* canvas = CanvasOn(object); canvas != nullptr && canvas->IsLayer()) inherited.clip.reset();
  TakeOver(object, inherited);
  return inherited;
}

std::vector<Canvas*> Canvas::Layers(bool in_world) {
  std::vector<Canvas*> layers;
  for (Canvas* canvas : *enabled_canvases) {
    if (canvas->IsLayer() && canvas->IsInWorld() == in_world && canvas->Root().IsEnabled())
      layers.push_back(canvas);
  }
  // Stable, to keep the order of enabling among equal sorting orders.
  std::ranges::stable_sort(layers, {}, &Canvas::sortingOrder);
  return layers;
}

std::vector<ShownGraphic> Canvas::ScreenGraphics() {
  std::vector<ShownGraphic> graphics;
  for (const Canvas* layer : ScreenLayers()) layer->CollectGraphics(graphics);
  return graphics;
}

void Canvas::UpdateAll() {
  for (Canvas* canvas : *enabled_canvases) {
    if (canvas->covers_screen_) canvas->FitScreen();
  }
  RectTransform::UpdateLayouts();
}

void Canvas::Describe(Fields& fields) {
  FIELD(sortingOrder);
  FIELD(overrideSorting);
  FIELD(inWorld);
  FIELD(overScene);
}

void Canvas::CollectGraphics(std::vector<ShownGraphic>& graphics) const {
  Collect(GetObject(), InheritedBy(GetObject()), graphics);
}

// A root is painted flat in its own plane, so a canvas in the world is one whatever stands above it.
const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  // Climbs to the topmost canvas, whether enabled or not, but stops at one that is in the world.
  for (const Object* above = GetObject().Parent(); above && !root->inWorld; above = above->Parent()) {
    if (const Canvas* canvas = CanvasOn(*above)) root = canvas;
  }
  return *root;
}

void Canvas::OnEnable() {
  UIElement::OnEnable();
  enabled_canvases->push_back(this);
  // Decided only on enabling: a later change of `inWorld` or of the parent has no effect on it
  // until the canvas is enabled again.
  covers_screen_ = !inWorld && &Root() == this;
  if (covers_screen_) FitScreen();
  if (inWorld && &Root() == this) GetObject().GetOrAdd<WorldCanvasRenderer>();
}

// The list holds plain pointers, so a canvas must leave it before it is destroyed.
void Canvas::OnDisable() { std::erase(*enabled_canvases, this); }

void Canvas::FitScreen() {
  const auto* scaler = GetObject().Get<CanvasScaler>();
  const float scale = scaler == nullptr ? 1 : scaler->ScaleFor(Screen::Size());
  RectTransform& rect = GetRectTransform();
  // A screen of 1500 x 2668 at scale 2 gives a size of 750 x 1334, which the local scale brings
  // back to the full screen.
  rect.SetSizeDelta(Screen::Size() / scale);
  // Puts the lower left corner at the origin whatever the pivot.
  rect.SetAnchoredPosition(Screen::Size() * rect.Pivot());
  GetObject().SetLocalScale(Vec3{scale});
}

void CanvasScaler::Describe(Fields& fields) {
  FIELD(referenceResolution);
  FIELD(matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vec2 screen_size) const {
  const Vec2 scales = screen_size / referenceResolution;
  // For 1500 x 2000 and a reference of 750 x 1334, the scales are 2 and about 1.5. The smaller
  // fits both ways and leaves a canvas about 1000 wide and 1334 high.
  return matchWidthOrHeight ? Lerp(scales.x, scales.y, *matchWidthOrHeight) : std::min(scales.x, scales.y);
}

void CanvasGroup::Describe(Fields& fields) {
  FIELD(alpha);
  FIELD(interactable);
  FIELD(blocksRaycasts);
}

void CanvasGroup::HandDown(Inherited& inherited) const {
  // Nested groups multiply, 0.5 in 0.5 giving 0.25. Clamped here because a tween with an
  // overshooting ease may take alpha outside 0 to 1.
  inherited.alpha *= Clamp01(alpha);
  // Once a group above has switched this off, none below can switch it on again.
  inherited.interactable &= interactable;
  inherited.blocksRaycasts &= blocksRaycasts;
}

void RectMask::HandDown(Inherited& inherited) const {
  const Rect own = GetRectTransform().WorldRect();
  // No clip yet means unbounded, so the first mask sets it and the ones below can only shrink it.
  inherited.clip = inherited.clip ? inherited.clip->Intersection(own) : own;
}

}  // namespace fh
