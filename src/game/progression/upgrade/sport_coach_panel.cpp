/*
 * Fills the coach tab from the sport's upgrades and the coach table. Refresh may run at any time,
 * also during the reveal of a gift, when it leaves the time coach's button alone. RevealGift holds
 * that button in a pretended sale until its timer shows the real offer and turns touch input back
 * on.
 */
#include "game/progression/upgrade/sport_coach_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data_nodes/data_node_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/upgrade/sport_upgrades.h"

namespace fh {
namespace {

constexpr char kRevealTimer[] = "UpdateCoachForGrowGift2";
constexpr double kRevealSeconds = 1;

}  // namespace

void SportCoachPanel::Describe(Fields& fields) {
  FIELD(m_Profit1);
  FIELD(m_Profit2);
  FIELD(m_ProfitProcess);
  FIELD(m_ProfitBtn);
  FIELD(m_Coach1);
  FIELD(m_CocahImge);
  FIELD(m_TimeBtn);
}

void SportCoachPanel::Refresh(const SportUpgrades& upgrades) {
  const LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  const std::string sport_name = texts.GetSportName(upgrades.Sport());
  m_Profit1->SetText(texts.GetString("GemUpgrade", sport_name));
  m_Coach1->SetText(texts.GetString("CoachName", sport_name));
  // Sport numbers start at 1 and the sprite list at 0.
  m_CocahImge->SetSprite(UISprites::Instance()->SportCoachSprites.at(SportNumber(upgrades.Sport()) - 1));
  RefreshCoachProfit(upgrades);
  // The form refreshes this tab regularly; without this check the button would show the real offer
  // before the reveal is over.
  if (!HasTimer(kRevealTimer)) upgrades.TimeCoach().ShowOn(*m_TimeBtn);
}

void SportCoachPanel::RefreshCoachProfit(const SportUpgrades& upgrades) {
  upgrades.ProfitCoach().ShowOn(*m_ProfitBtn);
  const DRSportCoach* coach = GameEntry::DataTableMgr().GetSportProfitCoach(upgrades.Sport());
  if (coach == nullptr) {
    m_Profit2->SetText("");
    m_ProfitProcess->SetText("");
    return;
  }
  // A next effect below 1 marks the last level. Effects of 20 and 30 read "20% >> +30%", while 50
  // and 0 read "50%".
  const bool is_last = coach->NextEffect < 1;
  m_Profit2->SetText(GameEntry::LocalizationMgr().GetString("GemUpgradeDescription",
                                                            is_last ? coach->Effect : coach->NextEffect));
  m_ProfitProcess->SetText(is_last ? fmt::format("{}%", coach->Effect)
                                   : fmt::format("{}% >> +{}%", coach->Effect, coach->NextEffect));
}

void SportCoachPanel::RevealGift(const SportUpgrades& upgrades) {
  Offer for_sale = Offer::ForDiamonds(upgrades.TimeCoachPrice());
  // The button must look affordable whatever the wallet holds, since nothing is paid here.
  for_sale.canBuy = true;
  for_sale.ShowOn(*m_TimeBtn);
  EventSystemComponent::Instance()->SetActive(false);
  // Takes a copy of `upgrades`, because the callback runs after this call has returned and a
  // reference might no longer be valid.
  RestartTimer(kRevealTimer, kRevealSeconds, [this, upgrades] {
    m_TimeBtn->PlayAction();
    upgrades.TimeCoach().ShowOn(*m_TimeBtn);
    EventSystemComponent::Instance()->SetActive(true);
    // Cleared only now that the gift has been seen; the form reads this node to decide whether to
    // open on the coach tab.
    GameEntry::DataNode().SetData(Constant::Game::GrowGiftTip, false);
  });
}

}  // namespace fh
