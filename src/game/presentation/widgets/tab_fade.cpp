/*
 * Runs a tab change as one tween sequence, with the caller's switch made between the two fades,
 * when the pages are fully transparent.
 */
#include "game/presentation/widgets/tab_fade.h"

#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/taps/event_system_component.h"

namespace fh {

void FadeToTab(CanvasGroup& pages, Action show) {
  constexpr float kSecondsEachWay = 0.15f;
  PlaySound(SoundId::Switch);
  // The earlier state is restored at the end, so input that was already off stays off.
  const bool took_input = EventSystemComponent::Instance()->Active();
  EventSystemComponent::Instance()->SetActive(false);
  Tween::Sequence(&pages)
      .Append(Tween::Fade(pages, 0, kSecondsEachWay))
      .AppendCallback(std::move(show))
      .Append(Tween::Fade(pages, 1, kSecondsEachWay))
      .OnComplete([took_input] { EventSystemComponent::Instance()->SetActive(took_input); });
}

}  // namespace fh
