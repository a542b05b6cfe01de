/*
 * Goes through the card table for one sport, counts its cards and the owned ones, and joins the
 * effects of the owned into one text. The tap handlers only toggle that text or open the card
 * form.
 */
#include "game/progression/upgrade/sport_card_panel.h"

#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/mainscreen/hud/hud_menu.h"
#include "game/presentation/forms/ui_form_id.h"
#include "game/progression/cards/card_mgr_component.h"

namespace fh {

void SportCardPanel::Describe(Fields& fields) {
  FIELD(cardNode);
  FIELD(cardNum);
  FIELD(cardDesNode);
  FIELD(cardMsg);
  HANDLER(BtnCard);
  HANDLER(OnClickCardIcon);
}

void SportCardPanel::UpdateCardInfo(SportEnum sport) {
  int count = 0;
  int owned = 0;
  std::string effects;
  for (const DRCardInfo& card : Table<DRCardInfo>().GetAllDataRows()) {
    if (card.FarmId != SportNumber(sport)) continue;
    ++count;
    // A level of zero means not owned: the card counts in the total but adds no effect. With three
    // cards, two of them owned, the panel reads "2/3" and lists two lines.
    if (GameEntry::CardMgr().GetLevel(card.Id) <= 0) continue;
    if (++owned > 1) effects += '\n';
    effects +=
        GameEntry::LocalizationMgr().GetString(card.Desc, GameEntry::CardMgr().GetEffectCoefficient(card.Id));
  }
  // Closes the description, so that one opened for an earlier sport does not stay open with new
  // text.
  CloseCard();
  cardMsg->SetText(effects);
  cardNum->SetText(fmt::format("{}/{}", owned, count));
  cardNode->SetActive(owned > 0);
}

void SportCardPanel::OnClickCardIcon() { HUDMenu::Open(UIFormId::Card); }

}  // namespace fh
