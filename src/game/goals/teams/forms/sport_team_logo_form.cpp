/*
 * Lets the player try out a logo before saving it. A cell hands its index up to the form, and
 * Choose stores it and redraws. Only the confirm button writes it to the roster, refreshes the
 * team list and closes the form; until then the choice lives in ChooseIndex alone.
 */
#include "game/goals/teams/forms/sport_team_logo_form.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/goals/teams/forms/sport_team_form.h"
#include "game/goals/teams/sport_team_match_mgr_component.h"
#include "game/goals/teams/team_roster.h"

namespace fh {

void SportTeamLogoItem::Describe(Fields& fields) {
  FIELD(logoImage);
  FIELD(lockImage);
  FIELD(choosenImagel);
  HANDLER(OnClickLogoBtn);
}

void SportTeamLogoItem::Show(int index, const Sprite& logo, bool is_locked, bool is_chosen) {
  Index = index;
  logoImage->SetSprite(logo);
  lockImage->SetActive(is_locked);
  choosenImagel->SetActive(is_chosen);
}

void SportTeamLogoItem::OnClickLogoBtn() {
  PlaySound(SoundId::Click);
  // Searches upwards, so a cell must sit somewhere below the form.
  GetObject().GetInParent<SportTeamLogoForm>()->Choose(Index);
}

void SportTeamLogoForm::Describe(Fields& fields) {
  TeamFormBase::Describe(fields);
  FIELD(logoItem);
  FIELD(preview);
  FIELD(unlockCondition);
  FIELD(sureButton);
  HANDLER(OnClickSureBtn);
}

void SportTeamLogoForm::OnOpen(const UserData& userData) {
  SportType = userData.Get<int>().value_or(0);
  // Set before the base opens, so that the page starts from the team's present logo.
  if (const SportTeamSetting* team = TeamRoster::Find(SportType)) ChooseIndex = team->TeamLogo;
  TeamFormBase::OnOpen(userData);
}

void SportTeamLogoForm::Choose(int index) {
  ChooseIndex = index;
  RefreshPage();
}

void SportTeamLogoForm::RefreshPage() {
  const SportTeamSetting* team = TeamRoster::Find(SportType);
  if (team == nullptr) return CloseForm(false);
  const std::vector<int>& logos = TeamRoster::InfoOf(*team).TeamLogo;
  // Takes a position, while the unlock check wants the id at that position: with logos {11, 12},
  // position 1 asks about 12.
  const auto is_locked = [&](int index) {
    return !GameEntry::SportTeamMatchMgr().CheckTeamLogoIsUnlock(logos.at(index), SportType);
  };
  for (int i = 0; i < std::ssize(logos); ++i) {
    auto& cell = ListItemAt(*logoItem, i).Require<SportTeamLogoItem>();
    cell.Show(i, TeamLooks::LogoAt(*team, i), is_locked(i), i == ChooseIndex);
  }
  // Cells made for a longer list would stay visible: with 6 cells and 4 logos, siblings 4 and 5
  // are hidden.
  for (const auto& cell : logoItem->Parent()->Children())
    cell->SetActive(cell->SiblingIndex() < std::ssize(logos));
  preview->SetSprite(TeamLooks::LogoAt(*team, ChooseIndex));

  const DRTeamLogoUnlock* lock = Table<DRTeamLogoUnlock>().GetDataRow(logos.at(ChooseIndex));
  // The row may be null, so that is tested before its text is read. The same flag shows the reason
  // and blocks the button.
  const bool is_refused = is_locked(ChooseIndex) && lock != nullptr && !lock->UnlockInfo.empty();
  if (is_refused) unlockCondition->SetText(GameEntry::LocalizationMgr().GetString(lock->UnlockInfo));
  unlockCondition->GetObject().SetActive(is_refused);
  sureButton->SetInteractable(!is_refused);
}

void SportTeamLogoForm::OnClickSureBtn() {
  PlaySound(SoundId::Click);
  TeamRoster::SetLogo(*TeamRoster::Find(SportType), ChooseIndex);
  SportTeamForm::RefreshIfOpen();
  CloseForm(true);
}

}  // namespace fh
