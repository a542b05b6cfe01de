// A Canvas shows the graphics at and below its object. One with no canvas above it is a root. A root on the
// screen covers it, and is scaled so that world coordinates are screen pixels; a root in the world
// (`inWorld`) is a rectangle like any other, seen by the cameras, and takes no presses. A canvas further down
// that overrides sorting is a layer of its own: it inherits group alpha, but no clip.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace fh {

struct ShownGraphic {
  Graphic* graphic;
  Inherited inherited;
};

class Canvas final : public UIElement {
 public:
  // The enabled roots and layers, on the screen or in the world, bottom first.
  static std::vector<Canvas*> ScreenLayers() { return Layers(false); }
  static std::vector<Canvas*> WorldLayers() { return Layers(true); }
  // Every graphic of the screen layers, in the order of drawing.
  static std::vector<ShownGraphic> ScreenGraphics();
  // Fits the roots to the screen and lays out what has changed.
  static void UpdateAll();

  void Describe(Fields& fields) override;

  // Appends this layer's enabled graphics in the order of drawing, those with an alpha of zero too.
  void CollectGraphics(std::vector<ShownGraphic>& graphics) const;

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  void SetOverrideSorting(bool overrides) { overrideSorting = overrides; }
  void SetInWorld() { inWorld = true; }
  const Canvas& Root() const;
  bool IsInWorld() const { return Root().inWorld; }
  // A root in the world that a camera draws after everything else it draws, its image effects and late
  // command buffers too, so that nothing in the scene lies over it.
  bool IsOverScene() const { return Root().overScene; }
  bool IsLayer() const { return overrideSorting || &Root() == this; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Canvas*> Layers(bool in_world);
  void FitScreen();

  int sortingOrder = 0;
  bool overrideSorting = false;
  bool inWorld = false;
  bool overScene = false;
  bool covers_screen_ = false;
};

// Beside a root canvas: chooses its scale. Without `matchWidthOrHeight` (0 the width, 1 the height) the whole
// reference size always fits, and the canvas is longer one way.
class CanvasScaler final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec2 ReferenceResolution() const { return referenceResolution; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }
  float ScaleFor(Vec2 screen_size) const;

 private:
  Vec2 referenceResolution{750, 1334};
  std::optional<float> matchWidthOrHeight;
};

// Fades, disables or lets presses through all that is at and below its object.
class CanvasGroup final : public UIElement {
 public:
  void Describe(Fields& fields) override;
  void HandDown(Inherited& inherited) const override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 private:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Nothing at or below its object is drawn or pressed outside the upright box round its rectangle.
class RectMask final : public UIElement {
 public:
  void HandDown(Inherited& inherited) const override;
};

// What the groups and clips at and above an object hand down to it.
Inherited InheritedBy(const Object& object);

}  // namespace fh
