/*
 * Plays a table of animations in an endless coroutine while the form is open. The coroutine and
 * the taps share `index`: the one advances it after each step, the other reads it to find the step
 * to skip to.
 */
#include "game/venue/visitors/santa_claus_show_form.h"

#include "engine/animation/animator.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/camera/modal_count.h"

namespace fh {
namespace {

struct Step {
  const char* animation;
  double seconds;
  double idleSecondsAfter;
};

constexpr char kIdle[] = "idle";
constexpr Step kSteps[] = {
    {kIdle, 5, 0}, {"Leisure2", 1.27, 1}, {"Leisure1", 4.24, 1}, {"Leisure3", 1.29, 0}};
constexpr float kCrossFadeSeconds = 0.3f;

// Wraps round: of the four steps, 3 is followed by 0.
int After(int step) { return (step + 1) % static_cast<int>(std::size(kSteps)); }

}  // namespace

void SantaClausShowForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(animator);
  HANDLER(OnClickSantaClaus);
  HANDLER(OnClickClose);
}

void SantaClausShowForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  CountModalForm(1);
  PlayFrom(0);
}

void SantaClausShowForm::OnClose() {
  CountModalForm(-1);
  playing_.Stop();
  UGuiForm::OnClose();
}

void SantaClausShowForm::OnClickSantaClaus() {
  PlaySound(SoundId::Click);
  PlayFrom(After(index));
}

void SantaClausShowForm::PlayFrom(int step) {
  index = step;
  // Two routines at once would both drive the animator and advance `index`.
  playing_.Stop();
  playing_ = StartRoutine(PlayAnimations());
}

Routine SantaClausShowForm::PlayAnimations() {
  // The advance stands in the loop's header, so that `continue` makes it too.
  for (;; index = After(index)) {
    const Step& step = kSteps[index];
    animator->CrossFade(step.animation, kCrossFadeSeconds);
    co_await Seconds(step.seconds);
    if (step.idleSecondsAfter == 0) continue;
    // `index` still names the trick just done, so a tap during this pause goes on to the next one.
    animator->CrossFade(kIdle, kCrossFadeSeconds);
    co_await Seconds(step.idleSecondsAfter);
  }
}

}  // namespace fh
