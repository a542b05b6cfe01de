/*
 * Gives a rectangle its place and size, from its anchors in the parent or, where an enabled part
 * of the parent arranges children, through PlaceAt. A change applies the anchors at once and marks
 * the rectangle and the ancestors above it dirty, up to a root that waits in dirty_roots.
 * UpdateLayouts then has LayOut walk from parent to child, fitting sizes to content and arranging.
 * The results are in place_ and size_; measured lengths are kept until the next mark.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/core/run_state.h"
#include "engine/math/geometry.h"

namespace fh {
namespace {

// Arranging may change what something measures, and so ask for another pass; this many settle any form.
constexpr int kMostPasses = 4;

RunState<std::vector<Ref<RectTransform>>> dirty_roots;

}  // namespace

RectTransform* RectTransform::Of(const Object* object) {
  if (object == nullptr) return nullptr;
  const ComponentType* type = &TypeOf<RectTransform>();
  for (const auto& component : object->Components()) {
    // An exact match of the type, which spares a dynamic_cast per component.
    if (&component->Type() == type) return static_cast<RectTransform*>(component.get());
  }
  return nullptr;
}

void RectTransform::Describe(Fields& fields) {
  FIELD(anchorMin);
  FIELD(anchorMax);
  FIELD(pivot);
  FIELD(width);
  FIELD(height);
  FIELD(minSize);
  FIELD(maxSize);
  FIELD(grow);
  FIELD(alignSelf);
  FIELD(ignoreLayout);
  FIELD(place_);  // So that a copy has the anchored position of its original.
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  const Bounds box =
      Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(GetObject().WorldMatrix());
  return Rect::Between(box.min, box.max);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen_point) const {
  const Mat4& world = GetObject().WorldMatrix();
  const glm::mat2 axes(world);
  // Rules out a determinant that is zero, tiny, infinite or not a number, for which the inverse
  // below would be useless.
  if (!std::isnormal(glm::determinant(axes)) || LocalRect().IsEmpty()) return false;
  // The point is taken into the rectangle's own space, so a rotated rectangle is tested by its
  // true shape and not by the box around it.
  return LocalRect().Contains(glm::inverse(axes) * (screen_point - Vec2(world[3])));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetObject().SetLocalPosition({place_ + position, GetObject().LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  Changed();
}

void RectTransform::SetPivot(Vec2 point) {
  if (std::exchange(pivot, point) == point) return;
  Changed();
  // Resize passes on only a new size, and a pivot can change without one, so parts and children
  // are told here.
  for (UIElement* part : Parts()) part->OnResize();
  AnchorChildren();
}

Vec2 RectTransform::SizeDelta() const {
  // Under anchors this is what the size has beyond their span: 120 wide in a parent of 200 with
  // anchors at 0.25 and 0.75 gives 20.
  const Vec2 actual = IsArranged() ? size_ : size_ - AnchorSpan();
  return {width.value_or(actual.x), height.value_or(actual.y)};
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (width == delta.x && height == delta.y) return;
  width = delta.x;
  height = delta.y;
  Changed();
}

void RectTransform::SetWidth(std::optional<float> length) {
  if (std::exchange(width, length) != length) Changed();
}

void RectTransform::SetHeight(std::optional<float> length) {
  if (std::exchange(height, length) != length) Changed();
}

void RectTransform::StretchOverParent() {
  // Otherwise a parent that arranges its children would keep the anchors from taking effect.
  SetIgnoresLayout(true);
  SetAnchors(Vec2{0}, Vec2{1});
  SetSizeDelta(Vec2{0});
  GetObject().SetLocalPosition({place_, 0});
  GetObject().SetLocalRotation(kNoRotation);
}

void RectTransform::SetIgnoresLayout(bool ignores) {
  if (std::exchange(ignoreLayout, ignores) != ignores) Changed();
}

template <class Measure>
Extent RectTransform::MeasureAxis(int axis, Measure measure) {
  Extent extent;
  // A length of its own overrides whatever the parts need.
  if (const std::optional<float>& own = axis == 0 ? width : height) {
    extent = Extent::Exactly(*own);
  } else {
    for (UIElement* part : Parts()) {
      if (!part->IsEnabled()) continue;
      const Extent needed = measure(*part);
      // The parts share one rectangle, so the largest need counts, not the sum.
      extent = {std::max(extent.min, needed.min), std::max(extent.preferred, needed.preferred)};
    }
  }
  // The minimum is applied last and wins a conflict: with a maximum of 80 and a minimum of 100 the
  // result is 100.
  const auto limit = [&](float length) { return std::max(std::min(length, maxSize[axis]), minSize[axis]); };
  return {limit(extent.min), limit(std::max(extent.min, extent.preferred))};
}

Extent RectTransform::MeasureWidth() {
  if (!measured_width_) measured_width_ = MeasureAxis(0, [](UIElement& part) { return part.MeasureWidth(); });
  return *measured_width_;
}

Extent RectTransform::MeasureHeight(float at_width) {
  // The height may depend on the width, as with wrapped text, so the kept value holds for one
  // width only.
  if (!measured_height_ || measured_at_width_ != at_width) {
    measured_height_ = MeasureAxis(1, [&](UIElement& part) { return part.MeasureHeight(at_width); });
    measured_at_width_ = at_width;
  }
  return *measured_height_;
}

void RectTransform::PlaceAt(const Rect& slot) {
  // The place is where the pivot falls: a slot from 10 to 110 with a pivot of 0.5 gives 60.
  MoveTo(slot.Min() + slot.Size() * pivot);
  Resize(slot.Size());
}

void RectTransform::MarkLayoutDirty() {
  // Ancestors forget their measures as well, since theirs may be built on this one.
  measured_width_.reset();
  measured_height_.reset();
  is_dirty_ = true;
  if (RectTransform* parent = Parent()) {
    // What changes inside something hidden is laid out when that is shown.
    if (GetObject().Parent()->IsActive()) parent->MarkLayoutDirty();
  } else if (!std::exchange(is_queued_, true)) {
    dirty_roots->emplace_back(this);
  }
}

std::span<UIElement* const> RectTransform::Parts() {
  const auto components = GetObject().Components();
  // Looks just at components added since the last call, which relies on new ones being appended at
  // the end.
  for (; components_seen_ < components.size(); ++components_seen_) {
    if (auto* part = dynamic_cast<UIElement*>(components[components_seen_].get())) parts_.push_back(part);
  }
  return parts_;
}

void RectTransform::OnCreate() {
  FollowAnchors();
  AnchorChildren();
}

void RectTransform::OnEnable() {
  last_parent_ = Parent();
  Changed();
}

void RectTransform::OnMovedInTree() {
  // The parent it has left must close the gap; Changed then marks the new one.
  if (const Ref<RectTransform> left = std::exchange(last_parent_, Parent())) left->MarkLayoutDirty();
  Changed();
}

bool RectTransform::IsArranged() const {
  RectTransform* parent = ignoreLayout ? nullptr : Parent();
  return parent != nullptr && std::ranges::any_of(parent->Parts(), [](const UIElement* part) {
           return part->IsEnabled() && part->ArrangesChildren();
         });
}

Vec2 RectTransform::AnchorSpan() const {
  const RectTransform* parent = Parent();
  return parent == nullptr ? Vec2{0} : parent->size_ * (anchorMax - anchorMin);
}

void RectTransform::Changed() {
  MarkLayoutDirty();
  FollowAnchors();
}

// Anchors take effect at once, so that a position set straight afterwards stays. Measuring waits.
void RectTransform::FollowAnchors() {
  if (IsArranged()) return;
  const RectTransform* parent = Parent();
  const Rect frame = parent == nullptr ? Rect{} : parent->LocalRect();
  // With a frame from -100 to 100, anchors at 0 and 1 and a pivot of 0.5, the place is 0.
  MoveTo(frame.Min() + frame.Size() * glm::mix(anchorMin, anchorMax, pivot));
  // A width set under stretched anchors adds to their span: 200 with a width of -20 gives 180.
  Vec2 size = AnchorSpan() + Vec2{width.value_or(0), height.value_or(0)};
  for (int axis = 0; axis < 2; ++axis) {
    // With nothing to set this length but the content, the present one stays until FitContent
    // measures.
    if (!HasOwnLength(axis) && anchorMin[axis] == anchorMax[axis]) size[axis] = size_[axis];
  }
  Resize(glm::max(glm::min(size, maxSize), minSize));
}

void RectTransform::FitContent() {
  FollowAnchors();
  Vec2 size = size_;
  // Width comes before height, because the height is measured at the width chosen here.
  if (!width && anchorMin.x == anchorMax.x) size.x = MeasureWidth().preferred;
  if (!height && anchorMin.y == anchorMax.y) size.y = MeasureHeight(size.x).preferred;
  Resize(size);
}

void RectTransform::MoveTo(Vec2 place) {
  if (place == place_) return;
  // Read before place_ changes and then set again, so the offset from the anchors survives the
  // move.
  const Vec2 offset = AnchoredPosition();
  place_ = place;
  SetAnchoredPosition(offset);
}

void RectTransform::Resize(Vec2 size) {
  if (std::exchange(size_, size) == size) return;
  // The mark makes LayOut go on into this rectangle when its walk comes down from the parent.
  is_dirty_ = true;
  for (UIElement* part : Parts()) part->OnResize();
  AnchorChildren();
}

void RectTransform::AnchorChildren() {
  for (const auto& child : GetObject().Children()) {
    if (RectTransform* rect = Of(child.get())) rect->FollowAnchors();
  }
}

void RectTransform::LayOut() {
  if (!is_dirty_) return;
  if (!IsArranged()) FitContent();
  // Cleared before arranging, so that a mark set by Arrange survives for another pass.
  is_dirty_ = false;
  for (UIElement* part : Parts()) {
    if (part->IsEnabled()) Guarded(part, [&] { part->Arrange(); });
  }
  const Object& object = GetObject();
  // Goes by index and asks for the count each time, which keeps it in bounds if laying out a child
  // changes the list.
  for (int i = 0; i < object.ChildCount(); ++i) {
    RectTransform* child = Of(&object.Child(i));
    if (child != nullptr && object.Child(i).IsActive()) child->LayOut();
  }
}

void RectTransform::UpdateLayouts() {
  for (int pass = 0; pass < kMostPasses && !dirty_roots->empty(); ++pass) {
    // The list is taken out first, so roots queued during the pass go into a fresh one. What
    // remains after the last pass waits for the next call.
    for (const Ref<RectTransform>& root : std::exchange(*dirty_roots, {})) {
      if (!root) continue;
      // Reset before the walk, so that a change made during it can queue the root again.
      root->is_queued_ = false;
      if (root->GetObject().IsActive()) Guarded(root.Get(), [&] { root->LayOut(); });
    }
  }
}

}  // namespace fh
