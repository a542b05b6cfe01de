// The base of everything that sits on a RectTransform. It may say how much room it needs, arrange the
// rectangles below it, and change what those inherit.
#pragma once

#include <optional>

#include "engine/objects/component.h"

namespace fh {

class Graphic;
class RectTransform;

// The room that something needs along one axis.
struct Extent {
  // What it can be squeezed to: a text wraps, a list scrolls.
  float min = 0;
  float preferred = 0;

  static Extent Exactly(float length) { return {length, length}; }
};

// What an object takes over from the groups and clips at and above it.
struct Inherited {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Drawn without colour, as in a disabled control.
  bool isGrey = false;
  // In world coordinates, which on a screen canvas are pixels.
  std::optional<Rect> clip;
};

class UIElement : public Component {
 public:
  // Added to the object when it has none.
  RectTransform& GetRectTransform() const;

  // The answers are kept until RectTransform::MarkLayoutDirty(). Of an object's components the largest
  // counts.
  virtual Extent MeasureWidth() { return {}; }
  virtual Extent MeasureHeight(float /*width*/) { return {}; }
  // True for a component that gives the children their places, in Arrange().
  virtual bool ArrangesChildren() const { return false; }
  // Called while laying out, once the rectangle has its size.
  virtual void Arrange() {}
  virtual void OnResize() {}

  virtual void HandDown(Inherited&) const {}
  virtual Graphic* AsGraphic() { return nullptr; }

  // A class that overrides one of these calls it too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable RectTransform* rect_transform_ = nullptr;
};

}  // namespace fh
