// A RectTransform gives its object a rectangle, y up, with the object's origin at the pivot. The rectangle is
// either anchored to its parent's or given its place by the parent's LayoutGroup. Either way the anchored
// position is an offset from that place, and scale and rotation play no part, so animating them never fights
// the layout. Setting the object's own position changes the anchored position; a template's `pos` is the
// anchored position at first.
//
//   { "RectTransform", anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, height = 120 }
//
// `width` and `height` are added to the distance between the anchors. Left out, an axis whose anchors are
// apart just stretches, and any other is as long as its content measures, within `minSize` and `maxSize`. In
// a layout the anchors are ignored, and `grow` and `alignSelf` apply, unless `ignoreLayout` is set.
#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace fh {

// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };
constexpr auto NamesOf(Align) {
  return std::to_array<std::string_view>({"start", "center", "end", "stretch"});
}

class RectTransform final : public Component {
 public:
  // Null for an object without one. Cheaper than Object::Get.
  static RectTransform* Of(const Object* object);
  // Lays out all that has changed. The engine does so every frame; call it to read a new size at once.
  static void UpdateLayouts();

  void Describe(Fields& fields) override;

  // In the object's own space.
  Rect LocalRect() const { return Rect::Between(-pivot * size_, (1.f - pivot) * size_); }
  Vec2 Size() const { return size_; }
  // The upright box round the rectangle in the world: screen pixels, on a screen canvas.
  Rect WorldRect() const;
  // For rectangles on a screen canvas.
  Vec2 ScreenToLocal(Vec2 screen_point) const { return GetObject().ToLocal(Vec3(screen_point, 0)); }
  bool ContainsScreenPoint(Vec2 screen_point) const;

  Vec2 AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - place_; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 point);
  // The size, less the distance between the anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  // None measures that axis again.
  void SetWidth(std::optional<float> length);
  void SetHeight(std::optional<float> length);
  // Covers the parent exactly, unturned.
  void StretchOverParent();

  // For layouts.
  float Grow() const { return grow; }
  std::optional<Align> AlignSelf() const { return alignSelf; }
  bool IgnoresLayout() const { return ignoreLayout; }
  void SetIgnoresLayout(bool ignores);
  bool HasOwnLength(int axis) const { return (axis == 0 ? width : height).has_value(); }
  float MaxLength(int axis) const { return maxSize[axis]; }
  Extent MeasureWidth();
  Extent MeasureHeight(float at_width);
  // Puts the rectangle here in its parent's space.
  void PlaceAt(const Rect& slot);
  // What this object measures, or how it arranges its children, has changed.
  void MarkLayoutDirty();

  // The object's interface components, enabled or not.
  std::span<UIElement* const> Parts();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { MarkLayoutDirty(); }
  void OnMovedInTree() override;

 private:
  static constexpr float kUnlimited = 1e6f;

  RectTransform* Parent() const { return Of(GetObject().Parent()); }
  bool IsArranged() const;
  Vec2 AnchorSpan() const;
  template <class Measure>
  Extent MeasureAxis(int axis, Measure measure);
  void Changed();
  void FollowAnchors();
  void FitContent();
  void MoveTo(Vec2 place);
  void Resize(Vec2 size);
  void AnchorChildren();
  void LayOut();

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  std::optional<float> width;
  std::optional<float> height;
  Vec2 minSize{0};
  Vec2 maxSize{kUnlimited};
  float grow = 0;
  std::optional<Align> alignSelf;
  bool ignoreLayout = false;

  // Where the pivot is at anchored position zero, in the parent's space.
  Vec2 place_{0};
  Vec2 size_{0};
  std::optional<Extent> measured_width_;
  std::optional<Extent> measured_height_;
  float measured_at_width_ = 0;
  bool is_dirty_ = true;
  bool is_queued_ = false;
  Ref<RectTransform> last_parent_;
  std::vector<UIElement*> parts_;
  std::size_t components_seen_ = 0;
};

}  // namespace fh
