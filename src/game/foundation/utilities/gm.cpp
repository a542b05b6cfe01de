/*
 * Looks each frame at the first touch only and, when it ends, compares its position with the
 * corner that is due next. The count of right taps is the only state, and reaching kTaps pays out
 * and starts it over.
 */
#include "game/foundation/utilities/gm.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"

namespace fh {
namespace {

constexpr std::array<Vec2, 4> kCorners = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr int kTaps = 2 * kCorners.size();
constexpr float kZonePixels = 100;
constexpr double kGold = 1e84;
constexpr int kDiamonds = 100'000'000;

// The index wraps round the corners, so taps 4 to 7 expect the same ones as taps 0 to 3.
bool IsRightTap(int index, Vec2 point) {
  const Vec2 offset = glm::abs(point - kCorners[index % kCorners.size()] * Screen::Size());
  return offset.x <= kZonePixels && offset.y <= kZonePixels;
}

}  // namespace

void GM::Update() {
  const std::span<const Touch> touches = Input::Touches();
  if (!touches.empty() && touches.front().phase == TouchPhase::Ended) OnRelease(touches.front().position);
}

void GM::OnRelease(Vec2 point) {
  if (!IsRightTap(tap, point)) tap = 0;
  // Asked again after the reset, so that a wrong tap on the top left corner already counts as the
  // first of a new try.
  if (IsRightTap(tap, point)) ++tap;
  if (tap < kTaps) return;
  tap = 0;
  CommonSetting& wallet = GameEntry::SettingMgr().Common;
  wallet.AddGoldCoin(kGold);
  wallet.AddDiamond(kDiamonds);
}

}  // namespace fh
