// The base of all that a canvas draws. A plain Graphic draws nothing, but still takes the presses on its
// rectangle. Graphics are drawn in tree order, an object's own in the order of its components.
#pragma once

#include "engine/ui/rect_transform.h"

namespace fh {

class Painter;

class Graphic : public UIElement {
 public:
  void Describe(Fields& fields) override {
    FIELD(color);
    FIELD(raycastTarget);
  }

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // A control's state colours its graphics through this, apart from their own colours. It is multiplied in.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool is_target) { raycastTarget = is_target; }

  // In the object's own space. The painter already has the colour, the tint, the group's alpha and the clip.
  virtual void Paint(Painter&, const Rect& /*rect*/) {}
  Graphic* AsGraphic() final { return this; }

 protected:
  Color color;
  bool raycastTarget = true;

 private:
  Color tint_;
};

}  // namespace fh
