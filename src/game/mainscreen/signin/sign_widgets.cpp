/*
 * Fills the calendar's cells and its detail panel, and runs two small effects beside them. A cell
 * is a SignDayView with marks and a click action added, so cells and panel draw a day through the
 * same ShowDay.
 */
#include "game/mainscreen/signin/sign_widgets.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/reward_rows.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/mainscreen/signin/sign_calendar.h"

namespace fh {

void SignDayView::Describe(Fields& fields) {
  FIELD(dayText);
  FIELD(descText);
  FIELD(iconImg);
  FIELD(profitText);
}

void SignDayView::ShowDay(int day, const std::vector<Sprite>& icons) {
  const auto& texts = GameEntry::LocalizationMgr();
  const DRSignIn& row = SignCalendar::GetSignInData(day);
  const SignAward award = SignCalendar::AwardOf(row);
  // Gold is written by ToUString, other awards as plain digits. The same text goes into the
  // description and the percentage.
  const std::string amount =
      award == SignAward::Gold ? ToUString(row.AwardParameter) : std::to_string(row.AwardParameter);
  dayText->SetText(texts.GetString("CheckIn2", day));
  descText->SetText(texts.GetString(row.AwardDescription, amount));

  // Either the icon or the percentage shows. Both are switched on each call, because the panel is
  // used again for other days.
  const bool is_percent = award == SignAward::Percent;
  profitText->GetObject().Parent()->SetActive(is_percent);
  iconImg->GetObject().SetActive(!is_percent);
  if (is_percent) {
    profitText->SetText(fmt::format("+{}%", amount));
  } else {
    // Award types count from 1, so type 1 takes the first icon. A type without an icon throws.
    iconImg->SetSprite(icons.at(row.AwardType - 1));
  }
}

void SignDayView::HideIcon() { iconImg->GetObject().SetActive(false); }

void SignItem::Describe(Fields& fields) {
  // The base adds the fields that ShowDay needs. Without it a cell would have no texts or icon to
  // fill.
  SignDayView::Describe(fields);
  FIELD(hookedObj);
  FIELD(todayObj);
  FIELD(bgImg);
  FIELD(timeText);
  HANDLER(OnClick);
}

void SignItemGroup::Describe(Fields& fields) {
  FIELD(signItems);
  FIELD(weekText);
}

void SignUIFlow::Describe(Fields& fields) {
  FIELD(_selectable);
  FIELD(_image);
}

void SignUIFlow::Update() { _image->SetActive(_selectable->IsInteractable()); }

void SignBasketballAnimationsController::Describe(Fields& fields) {
  FIELD(objs);
  FIELD(times);
}

Routine SignBasketballAnimationsController::Play() {
  // With no objects the index step below would take a remainder by zero.
  if (objs.empty()) co_return;
  for (size_t playIndex = 0;; playIndex = (playIndex + 1) % objs.size()) {
    for (size_t i = 0; i < objs.size(); ++i) objs[i]->SetActive(i == playIndex);
    // `times` needs an entry for each object, or this throws. With three objects the index runs 0,
    // 1, 2, 0 and so on until OnDisable stops the routine.
    co_await Seconds(times.at(playIndex));
  }
}

}  // namespace fh
