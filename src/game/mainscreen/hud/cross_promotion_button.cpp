/*
 * Each opening of the main screen decides once whether the button shows, and showing it uses up
 * the spacing and starts the timer that hides it again. A tap opens the link and adds to the
 * stored count that the next decision reads.
 */
#include "game/mainscreen/hud/cross_promotion_button.h"

#include "engine/host/links.h"
#include "engine/preferences/preferences.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/i_time.h"
#include "game/foundation/utilities/time_utility.h"

namespace fh {
namespace {

constexpr char kLink[] = "promotion";
constexpr char kTapsKey[] = "Marrowfield";
constexpr char kLastShownKey[] = "Marrowfield_Spacing";

bool HasTapsLeft() {
  // The limit is exclusive: with 3 in the table, the third tap makes 3 < 3 false and the button
  // goes.
  return Preferences::GetInt(kTapsKey) < GameEntry::DataTableMgr().DrContent().Marrowfield;
}

}  // namespace

void CrossPromotionButton::Describe(Fields& fields) {
  FIELD(m_Marrowfield);
  HANDLER(OnClickMarrowfield);
}

void CrossPromotionButton::OnScreenOpen() {
  const bool shown = Links::Has(kLink) && HasTapsLeft() && ITime::LoginSpacing(kLastShownKey, true);
  m_Marrowfield->SetActive(shown);
  if (!shown) return;
  // Completed only when the button shows, so an opening without it leaves the spacing untouched.
  ITime::LoginSpaceComplete(kLastShownKey);
  const int seconds = GameEntry::DataTableMgr().DrContent().MarrowfieldShow * TimeUtility::kMinuteSeconds;
  RestartTimer("Hide", seconds, [this] { m_Marrowfield->SetActive(false); });
}

// Like every button of the main screen, it waits for a form that is still loading.
void CrossPromotionButton::OnClickMarrowfield() {
  if (GameEntry::UI().IsAnyUIFormLoading()) return;
  Links::Open(kLink);
  // Stored before HasTapsLeft reads it again.
  Preferences::SetInt(kTapsKey, Preferences::GetInt(kTapsKey) + 1);
  m_Marrowfield->SetActive(HasTapsLeft());
}

}  // namespace fh
