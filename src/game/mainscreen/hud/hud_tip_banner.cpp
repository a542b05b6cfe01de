/*
 * Plays one sequence for each message: fade in, hold, fade out, then switch the object off. From
 * start to end that takes 0.2 + 2 + 0.2 = 2.4 seconds.
 */
#include "game/mainscreen/hud/hud_tip_banner.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace fh {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 2;

}  // namespace

void HUDTipBanner::Describe(Fields& fields) { FIELD(m_TipText); }

void HUDTipBanner::Show(const std::string& content) {
  auto& group = GetObject().Require<CanvasGroup>();
  // Cleared before the object is activated, so the new text does not flash at the opacity left by
  // the last one.
  group.SetAlpha(0);
  m_TipText->SetText(content);
  GetObject().SetActive(true);
  // An old sequence left running would fade and switch off the new message partway.
  showing_.Kill();
  showing_ = Tween::Sequence(this)
                 .Append(Tween::Fade(group, 1, kFadeSeconds))
                 .AppendInterval(kHoldSeconds)
                 .Append(Tween::Fade(group, 0, kFadeSeconds))
                 .OnComplete([this] { GetObject().SetActive(false); });
}

}  // namespace fh
