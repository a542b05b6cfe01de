/*
 * Counts down on every frame but, between calls of SetTime, rewrites the text only every tenth of
 * a second, the smallest step that it shows.
 */
#include "game/sports/group/sport_time_text.h"

#include <fmt/core.h>

#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace fh {
namespace {

constexpr double kRefreshSeconds = 0.1;

}  // namespace

void SportTimeText::Describe(Fields& fields) {
  FIELD(text);
  FIELD(dText);
}

void SportTimeText::SetTime(float time, std::string_view dKey) {
  dText->SetKey(dKey);
  _leftTime = time;
  Refresh();
}

void SportTimeText::Update() {
  _leftTime -= Time::Delta();
  if (Time::Now() - _time >= kRefreshSeconds) Refresh();
}

void SportTimeText::Refresh() {
  _time = Time::Now();
  // _leftTime runs on below zero, so -0.4 is shown as 0.0.
  text->SetText(fmt::format("{:.1f}", std::max(0.f, _leftTime)));
}

}  // namespace fh
