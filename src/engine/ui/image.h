// An Image shows a sprite in its rectangle, or without one a plain rectangle; its colour multiplies either.
// It has no size of its own.
//
//   { "Image", sprite = "⏰", fill = "radial", fillAmount = 0.25, grey = true }
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace fh {

// Which part a fill amount below 1 leaves: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
constexpr auto NamesOf(FillMethod) {
  return std::to_array<std::string_view>({"horizontal", "vertical", "radial"});
}

class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }
  float FillAmount() const { return fillAmount; }
  // Clamped; what is not a number is 0.
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? Clamp01(amount) : 0; }
  void SetGrey(bool is_grey) { grey = is_grey; }

  // How well it hides what lies behind its rectangle, from 0 to 1.
  virtual float Opacity() const { return fillAmount < 1 ? 0 : sprite.Opacity() * color.a; }

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  // Turns count clockwise from the top, and span at most a half.
  void PaintWedge(Painter& painter, const Rect& rect, float from_turns, float to_turns) const;

  Sprite sprite;
  FillMethod fill = FillMethod::Horizontal;
  float fillAmount = 1;
  bool grey = false;
};

}  // namespace fh
