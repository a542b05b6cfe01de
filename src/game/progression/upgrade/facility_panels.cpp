/*
 * Fills the level, places and time panels of a sport's upgrade screen. Each Refresh reads the
 * current state from SportUpgrades and the tables and writes it to the widgets, and the upgrade
 * objects draw their own buttons through ShowOn. The panels keep no copy of the numbers, so they
 * have to be refreshed after a change. Celebrate is separate and only plays the effects of a level
 * gained.
 */
#include "game/progression/upgrade/facility_panels.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/gauges.h"
#include "game/progression/upgrade/sport_upgrades.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchSeconds = 0.18f;

const DataTableMgrComponent& Tables() { return GameEntry::DataTableMgr(); }
const LocalizationMgrComponent& Texts() { return GameEntry::LocalizationMgr(); }

// The parts are cast before dividing, as 3 / 12 in whole numbers would be 0 and not 0.25. A whole
// of zero or less gives an empty gauge.
float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

void SportLevelPanel::Describe(Fields& fields) {
  FIELD(m_LvSlider);
  FIELD(m_LvText);
  FIELD(m_DescriptionText);
  FIELD(m_NextLvStageText);
  FIELD(m_NextStageEffectText);
  FIELD(m_UpgradeBtn);
  FIELD(m_NormalLv);
  FIELD(m_TipLv);
  FIELD(m_LvPs);
  FIELD(stageConfetti);
}

void SportLevelPanel::Refresh(const SportUpgrades& upgrades, bool takes_purchases) {
  const DRSportStage* stage = Tables().GetDRSportStage(upgrades.Sport());
  // Without a stage row the panel keeps what it showed before.
  if (stage == nullptr) return;
  const int level = upgrades.Setting().m_Lv;
  const bool is_last_stage = stage->Id >= Tables().GetMaxStageId(upgrades.Sport());
  // For a stage from level 10 to 24, level 10 gives 0 and level 24 gives 14/15. The +1 keeps the
  // bar short of full within the stage, since level 25 belongs to the next.
  m_LvSlider->SetValue(Share(level - stage->MinLv, stage->MaxLv - stage->MinLv + 1));
  m_LvText->SetText(Texts().GetString("LvXX", upgrades.ShownLevel()));
  m_DescriptionText->SetKey(stage->Description);
  // The goal is the first level of the next stage, 25 in that example, or the top level 24 when no
  // stage follows.
  m_NextLvStageText->SetText(Texts().GetString("LvXX", is_last_stage ? stage->MaxLv : stage->MaxLv + 1));
  m_NextStageEffectText->SetText(fmt::format("x{}", stage->Multiple));

  upgrades.Level().ShowOn(*m_UpgradeBtn);
  // While a new stage is shown the button keeps the look of what the wallet can buy, and takes no press: a
  // grey button would say that the next level is too dear.
  m_UpgradeBtn->GetObject().GetOrAdd<CanvasGroup>().SetInteractable(takes_purchases);
  // The normal label and the tip are opposites: at the level limit the tip takes over.
  m_NormalLv->SetActive(level < upgrades.LevelLimit());
  m_TipLv->SetActive(level >= upgrades.LevelLimit());
}

void SportLevelPanel::Celebrate(bool is_new_stage) {
  m_LvPs->Play();
  if (is_new_stage) stageConfetti->Play();
  // Levels can be bought faster than the 0.18 seconds of a punch. The running tween is stopped
  // first, or two would pull at the same scale.
  punch_.Kill();
  m_LvText->GetObject().SetLocalScale(Vec3{kPunchScale});
  punch_ = Tween::Scale(m_LvText->GetObject(), 1, kPunchSeconds);
}

void SportPlacesPanel::Describe(Fields& fields) {
  FIELD(m_ListShow);
  FIELD(m_NumConditionObj);
  FIELD(m_NumConditionText);
  FIELD(m_GuestsLimitNote);
  FIELD(m_GuestsLimitText);
  FIELD(m_UpgradeNumBtn);
}

void SportPlacesPanel::Refresh(const SportUpgrades& upgrades) {
  // The total is set before the count and colour of the places that the sport already has.
  m_ListShow->SetTotalNum(Tables().GetSportEquipmentMaxNum(upgrades.Sport()));
  m_ListShow->SetSprite(upgrades.Setting().m_SportNum);
  m_ListShow->SetColor(upgrades.Setting().m_SportNum);
  const int needed_level = upgrades.LevelForNextPlace();
  // Zero or less means that no level is required, and the text set below is then hidden with its
  // object.
  m_NumConditionObj->SetActive(needed_level > 0);
  m_NumConditionText->SetText(Texts().GetString("LevelRequirement", needed_level));
  // A tutorial step has the player's attention meanwhile, and its hand may point there.
  const GuestFlow guests = upgrades.Guests();
  const bool is_limited = guests.AreGuestsTheLimit() && !GameEntry::GuideMgr().IsGuiding;
  m_GuestsLimitNote->SetActive(is_limited);
  if (is_limited) {
    m_GuestsLimitText->SetText(
        Texts().GetString("SportGuestsLimit", ToUString(guests.arriving), ToUString(guests.servable)));
  }
  upgrades.Place().ShowOn(*m_UpgradeNumBtn);
}

void SportTimePanel::Describe(Fields& fields) {
  FIELD(m_SportTimeCircle);
  OPTIONAL_FIELD(m_WaitCircle);
  FIELD(m_UpgradeTimeBtn);
}

void SportTimePanel::Refresh(const SportUpgrades& upgrades) {
  const SportEnum sport = upgrades.Sport();
  const auto show = [&](UCircleText& circle, float table_seconds) {
    // The table holds the base time. 8 seconds with a factor of 0.75 are shown as 6.0.
    const float seconds = table_seconds * GameEntry::SportsMgr().GetTimeFactor(sport);
    // Both circles fill by the same time level, so only their seconds differ.
    circle.Set(Share(upgrades.Setting().m_TimeLv, Tables().GetTotalTimeLv(sport)),
               Texts().GetString("TimeLittleS", fmt::format("{:.1f}", seconds)));
  };
  const DRSportTime* game = Tables().GetDRSportTime(sport);
  // A sport without a row shows 0.0 seconds.
  show(*m_SportTimeCircle, game != nullptr ? game->Time : 0);
  // The wait circle is an optional field, so a template may leave it out and the table is then not
  // asked.
  if (m_WaitCircle) {
    const DRMulSportTime* group = Tables().GetMulSportTime(sport);
    show(*m_WaitCircle, group != nullptr ? group->IntervalTime : 0);
  }
  upgrades.TimeLevel().ShowOn(*m_UpgradeTimeBtn);
}

}  // namespace fh
