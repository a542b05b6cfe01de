/*
 * Runs the card from its creation to its single answer. Show instantiates it and hands over the
 * callback, Update counts real time, and either the full time or a skip leads to Finish.
 */
#include "app/sponsor_break.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/templates/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace fh {
namespace {

constexpr char kAsset[] = "Assets/GameMain/UI/SponsorBreak.lua";
constexpr float kSeconds = 3;

}  // namespace

void SponsorBreak::Show(int turn, Answer answer) {
  auto& card = Templates::Instantiate(kAsset).Require<SponsorBreak>();
  card.answer_ = std::move(answer);
  // Turns wrap round: with three sponsors, turn 4 shows the one at index 1.
  if (!card.sponsors.empty()) card.sponsors[turn % card.sponsors.size()]->SetActive(true);
  card.ShowProgress();
  // The form that asked for the video must still be there when the answer comes.
  Input::InterceptBack(card, [&card] { card.Skip(); });
}

void SponsorBreak::Describe(Fields& fields) {
  FIELD(sponsors);
  FIELD(progress);
  FIELD(countdown);
  HANDLER(Skip);
}

void SponsorBreak::Update() {
  watched_ += Time::RealDelta();
  watched_ < kSeconds ? ShowProgress() : Finish(true);
}

void SponsorBreak::ShowProgress() {
  progress->SetValue(watched_ / kSeconds);
  // Rounding up shows 3 at the start and 1 until the very end: after 2.1 seconds, 0.9 is left and
  // reads 1.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - watched_))));
}

void SponsorBreak::Finish(bool was_watched) {
  // Taking the answer out first means that a second Finish has nothing left to call.
  if (const Answer answer = std::exchange(answer_, nullptr)) answer(was_watched);
  GetObject().Destroy();
}

}  // namespace fh
