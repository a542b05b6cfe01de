/*
 * Plays the note as a short rise and a longer fade that begin together, then hides the object and
 * calls back.
 */
#include "game/goals/maintasks/task_done_tip.h"

#include "engine/ui/canvas.h"

namespace fh {
namespace {

const Vec2 kFrom{0, -260};
const Vec2 kTo{0, -230};
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeSeconds = 2;

}  // namespace

void TaskDoneTip::Show(Action on_hidden) {
  auto& group = GetObject().Require<CanvasGroup>();
  auto& rect = group.GetRectTransform();
  GetObject().SetActive(true);
  group.SetAlpha(1);
  rect.SetAnchoredPosition(kFrom);
  showing_.Kill();
  // The fade joins the rise, so the whole takes 2 seconds, not 2.5. With InQuart the note is still
  // about 94% opaque after one second.
  showing_ = Tween::Sequence(this)
                 .Append(Tween::AnchoredMove(rect, kTo, kRiseSeconds))
                 .Join(Tween::Fade(group, 0, kFadeSeconds).SetEase(Ease::InQuart))
                 .OnComplete([this, on_hidden = std::move(on_hidden)] {
                   GetObject().SetActive(false);
                   if (on_hidden) on_hidden();
                 });
}

}  // namespace fh
