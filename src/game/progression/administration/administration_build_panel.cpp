/*
 * Fills the list of sports to build, one row for each sport and a last row for what is still
 * unknown. The panel's Init orders the sports and hands one to each row, and the row asks the
 * administration manager for its state and offer. A click on a row's button goes to the manager,
 * and a successful build runs the panel's Init again, so that every row shows its new state.
 */
#include "game/progression/administration/administration_build_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/buttons.h"
#include "game/presentation/widgets/list_rows.h"
#include "game/presentation/widgets/ui_sprites.h"
#include "game/progression/administration/administration_form.h"
#include "game/progression/administration/administration_mgr_component.h"

namespace fh {
namespace {

constexpr char kUnknown[] = "???";
constexpr float kScrollSeconds = 0.3f;

// From the top with one sport built to the bottom with all but two.
float ScrollPositionFor(int built) { return Clamp01(1 - static_cast<float>(built - 1) / (kSportCount - 3)); }

}  // namespace

void AdministrationBuildPanel::Describe(Fields& fields) { FIELD(m_BuildScrollRect); }

void AdministrationBuildPanel::Init(bool needAutoFocus) {
  const SportGroupSetting& group = GameEntry::SettingMgr().SportGroup;
  // A copy, so the closed sports can be appended behind the opened ones without changing the
  // setting.
  std::vector<SportEnum> sports = group.m_OpenedSports;
  std::ranges::copy_if(kAllSports, std::back_inserter(sports),
                       [&](SportEnum sport) { return !group.IsOpened(sport); });

  const int count = static_cast<int>(sports.size());
  // The extra row is the unknown one. Rows are reused from call to call, so a row may have shown
  // another sport before, and both row initialisers set the name, picture, button and marks anew.
  const auto rows = ShowRows<AdministrationBuildItem>(*m_BuildScrollRect, count + 1);
  for (int index = 0; index < count; ++index) rows[index]->Init(sports[index]);
  rows.back()->InitForFeature();

  // Stopped before the early return, so that a refresh without focus also ends a scroll still
  // under way.
  scroll_.Kill();
  if (!needAutoFocus || GameEntry::GuideMgr().IsGuiding) return;
  // One opened sport gives 1, the top; kSportCount - 2 give 0, the bottom, and with more the clamp
  // keeps it at 0.
  scroll_ = Tween::To(
      this, [this] { return m_BuildScrollRect->NormalizedPosition(); },
      [this](float position) { m_BuildScrollRect->SetNormalizedPosition(position); },
      ScrollPositionFor(static_cast<int>(group.m_OpenedSports.size())), kScrollSeconds);
}

void AdministrationBuildItem::Describe(Fields& fields) {
  FIELD(m_SportText);
  FIELD(m_SportImg);
  FIELD(m_BuildBtn);
  FIELD(m_BuildedImg);
  FIELD(m_ConditionImg);
  FIELD(m_ConditionText);
  FIELD(highlight);
  HANDLER(OnClickBuildBtn);
}

void AdministrationBuildItem::Init(SportEnum sport) {
  using enum AdministrationBuildItemType;
  const AdministrationBuildItemType type = GameEntry::AdminMgr().GetBuildType(sport);
  const bool is_locked = type != Builded && type != ToBuild;
  m_SportEnum = sport;
  // Update is wanted just while there is something to buy, so built and locked rows are switched
  // off.
  SetEnabled(type == ToBuild);
  GetObject().SetName(std::string(SportName(sport)));
  m_SportText->SetText(GameEntry::LocalizationMgr().GetSportName(sport));
  m_SportImg->SetSprite(UISprites::Instance()->SportSprite(sport));
  m_SportImg->SetGrey(is_locked);
  highlight->SetActive(type == ToBuild);
  m_BuildBtn->GetObject().SetActive(type == ToBuild);
  GameEntry::AdminMgr().GetBuildOffer(sport).ShowOn(*m_BuildBtn);
  m_BuildedImg->SetActive(type == Builded);
  m_ConditionImg->SetActive(is_locked);
  m_ConditionText->SetKey(type == ConditionBuildForRebornLv ? "RebirthDiscord" : "PreviousVenue");
}

void AdministrationBuildItem::InitForFeature() {
  // Left on, Update would set the button by m_SportEnum, which this row does not set, and could
  // undo SetPressable(false) below.
  SetEnabled(false);
  GetObject().SetName(kUnknown);
  m_SportText->SetText(kUnknown);
  m_SportImg->SetSprite(UISprites::Instance()->UnknowSprites);
  m_BuildBtn->GetObject().SetActive(true);
  m_BuildBtn->SetInteractable(true);
  m_BuildBtn->SetPressable(false);
  m_BuildBtn->SetText(kUnknown);
  for (const Ref<Object>& mark : {highlight, m_BuildedImg, m_ConditionImg}) mark->SetActive(false);
}

void AdministrationBuildItem::Update() {
  // Asked again on each update, as what the player can afford changes while the list is open.
  m_BuildBtn->SetPressable(GameEntry::AdminMgr().GetBuildOffer(m_SportEnum).canBuy);
}

void AdministrationBuildItem::OnClickBuildBtn() {
  // Build is given the closing of the form as a callback. When it returns false the rows stay as
  // they are; otherwise all are refreshed, with no scrolling, so the list stays where the player
  // left it.
  if (GameEntry::AdminMgr().Build(m_SportEnum, [] { TryHideUIForm(AdministrationForm::UIFormSerialId()); }))
    GetObject().GetInParent<AdministrationBuildPanel>()->Init(false);
}

}  // namespace fh
