/*
 * Switches the button between its idle face and a countdown, both drawn from
 * ADMgrComponent::LeftSeconds. A repeating timer drives UpdateTime while the button is enabled,
 * and UpdateTime in turn starts or stops the flashing.
 */
#include "game/mainscreen/ads/double_ad_button.h"

#include "engine/ui/text.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/mainscreen/ads/ad_buttons.h"
#include "game/mainscreen/ads/ad_mgr_component.h"

namespace fh {
namespace {

constexpr char kTimer[] = "UpdateTime";
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashScale = 1.2f;

}  // namespace

void DoubleAdButton::Describe(Fields& fields) {
  FIELD(timeText);
  FIELD(caption);
  FIELD(m_doubleCoinAnim);
  FIELD(runningColor);
  FIELD(endingColor);
}

void DoubleAdButton::OnEnable() {
  // Draws at once, so that the button does not show an old face until the timer first fires.
  UpdateTime();
  RepeatTimer(kTimer, 1, 1, [this] { UpdateTime(); });
}

void DoubleAdButton::OnDisable() {
  CancelTimer(kTimer);
  SetFlashing(false);
}

void DoubleAdButton::UpdateTime() {
  const double left = GameEntry::AdMgr().LeftSeconds();
  const bool runs = left > 0;
  timeText->GetObject().SetActive(runs);
  timeText->SetText(TimeUtility::ToString(left));
  caption->SetActive(!runs);
  m_doubleCoinAnim->SetEnabled(!runs);
  // With a flashing time of 30, 31 seconds left do not flash and 30 do. A new grant that lifts the
  // time above the threshold stops the flashing on the next tick.
  SetFlashing(runs && left <= GameEntry::DataTableMgr().DrContent().FlashingTime);
}

void DoubleAdButton::SetFlashing(bool flashes) {
  // Each tick asks again, and restarting a running sequence would make it jump back to its start.
  if (flashes && m_ColorSequence.IsActive()) return;
  // Killed before the reset, or the running tween could overwrite the colour and scale set below.
  m_ColorSequence.Kill();
  timeText->SetColor(runningColor);
  timeText->GetObject().SetLocalScale(Vec3{1});
  if (!flashes) return;
  m_ColorSequence = Tween::Sequence(this)
                        .Append(Tween::Tint(*timeText, endingColor, kFlashSeconds))
                        .Join(Tween::Scale(timeText->GetObject(), kFlashScale, kFlashSeconds))
                        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace fh
