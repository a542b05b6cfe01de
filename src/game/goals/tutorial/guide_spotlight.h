// Darkens the screen but for a hole, and points a hand into it. Unless the hole is open, no press gets
// through to the game.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/objects/component.h"

namespace fh {

class Graphic;
class RectTransform;

class GuideSpotlight final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The centre is in screen pixels, the size in the form's units.
  void UpdateMask(Vec2 center, Vec2 size);
  // Lets presses through the hole, with the hand pointing at it from below (1), above (2), the left (3) or
  // the right (4): into a corner of a button, or the middle of its side, or into the middle of a hole round
  // something in the venue.
  void Open(int fingerId, bool at_corner);
  // Leaves the hole to be seen, without the hand.
  void Shut();
  void CloseMask();

  // In screen pixels; none unless the hole is open.
  std::optional<Vec2> HandPoint() const;

 private:
  Ref<RectTransform> mFormRect;
  Ref<Graphic> mRayCast;
  Ref<Object> masks;
  Ref<RectTransform> upMask;
  Ref<RectTransform> downMask;
  Ref<RectTransform> leftMask;
  Ref<RectTransform> rightMask;
  Ref<RectTransform> holeMask;
  Ref<Object> mEffect;
  std::vector<Ref<Object>> mEffectHands;
  // In screen pixels.
  Vec2 hole_center_{0};
  Vec2 hole_half_{0};
  float pixels_ = 1;
};

}  // namespace fh
