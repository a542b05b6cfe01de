/*
 * Both components choose, on each update, whether the canvas scaler matches the design's width or
 * its height.
 */
#include "game/presentation/widgets/screen_fit.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace fh {
namespace {

constexpr float kDesignHeightToWidth = 1.7786666f;
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

}  // namespace

void UIAdapt::OnCreate() {
  Singleton::OnCreate();
  _canvasScaler = GetObject().Require<CanvasScaler>();
}

void UIAdapt::Update() {
  const Rect area = Screen::SafeArea();
  // A safe area of 1080 by 2400 has a ratio of about 2.22 and matches the width; 1536 by 2048,
  // about 1.33, matches the height.
  _canvasScaler->SetMatchWidthOrHeight(area.height / area.width > kDesignHeightToWidth ? kMatchWidth
                                                                                       : kMatchHeight);
}

void UIAdaptation::Update() {
  CanvasScaler& scaler = GetObject().Require<CanvasScaler>();
  const Vec2 design = scaler.ReferenceResolution();
  const Vec2 screen = Screen::Size();
  // The comparison is the reverse of UIAdapt's: a taller screen matches the height, and the
  // design's sides overhang.
  scaler.SetMatchWidthOrHeight(design.x / design.y >= screen.x / screen.y ? kMatchHeight : kMatchWidth);
}

}  // namespace fh
