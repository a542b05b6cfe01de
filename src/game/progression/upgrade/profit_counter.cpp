/*
 * Writes an amount of gold per minute and, after a purchase, counts to the new one over half a
 * second. RunTo starts the clock, Update moves the shown value each frame, and Reset ends the run
 * with the exact target. The optional start time is the only sign that a run is on.
 */
#include "game/progression/upgrade/profit_counter.h"

#include "engine/time/time.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/utilities/unit_utils.h"

namespace fh {
namespace {

constexpr double kRunSeconds = 0.5;
constexpr float kHighlightSeconds = 0.05f;
constexpr float kHighlightScale = 1.2f;
constexpr Color kHighlightColor = Color::Hex(0xEAFF00);

}  // namespace

void ProfitCounter::Describe(Fields& fields) {
  FIELD(m_ProfitRect);
  FIELD(m_ProfitText);
}

void ProfitCounter::Reset(double profit) {
  // The highlight is undone only if a run was on, so a plain Reset starts no tweens.
  if (std::exchange(_profitAniTime, std::nullopt)) Highlight(false);
  _profitCurrentValue = profit;
  Write(ToUString(profit));
}

void ProfitCounter::Show(double profit) {
  if (!_profitAniTime) Reset(profit);
}

void ProfitCounter::RunTo(double profit) {
  // Each purchase restarts the half second, but only the first of a quick series lights the
  // counter up.
  if (!std::exchange(_profitAniTime, Time::Now())) Highlight(true);
  // Starts from the amount on screen, not from the old target. Halfway from 100 to 200 it shows
  // 150, and a new RunTo(300) goes on from there.
  from_ = _profitCurrentValue;
  _profitTargetValue = profit;
}

void ProfitCounter::Update() {
  if (!_profitAniTime) return;
  const double progress = (Time::Now() - *_profitAniTime) / kRunSeconds;
  if (progress >= 1) {
    Reset(_profitTargetValue);
    return;
  }
  _profitCurrentValue = from_ + (_profitTargetValue - from_) * progress;
  Write(ToUString2(_profitCurrentValue));
}

void ProfitCounter::Highlight(bool is_on) {
  // Ends a highlight still under way, so that the opposite one does not compete with it.
  Tween::KillAll(*m_ProfitRect);
  Tween::KillAll(*m_ProfitText);
  Tween::Scale(*m_ProfitRect, is_on ? kHighlightScale : 1, kHighlightSeconds);
  Tween::Tint(*m_ProfitText, is_on ? kHighlightColor : Color{}, kHighlightSeconds);
}

void ProfitCounter::Write(const std::string& amount) {
  m_ProfitText->SetText(GameEntry::LocalizationMgr().GetString("PreTime", amount));
}

}  // namespace fh
