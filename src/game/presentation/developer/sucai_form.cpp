/*
 * Runs the developer panel on top of the shared camera rig. Opening it widens the camera's range,
 * fades out the other form groups and enters the panel in open_panel, which the static queries
 * read. Its handlers then record and replay a view, or change the wallet, language, athletes and
 * sport levels directly. Closing brings the other groups back but leaves the rig as it is.
 */
#include "game/presentation/developer/sucai_form.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/drawing/camera.h"
#include "engine/host/application.h"
#include "engine/preferences/preferences.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/widgets/labels.h"
#include "game/progression/upgrade/sport_camera.h"
#include "game/progression/upgrade/sport_upgrades.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr std::string_view kViewKey = "Sucai_CameraViewX";
constexpr std::string_view kLanguageKey = "SucaiYuyan";
constexpr float kTopSpeed = 20;
// A speed of 0 would never arrive.
constexpr float kLeastSpeed = 0.1f;
constexpr float kFarthest = 1000;
constexpr double kGold = 1e35;
constexpr double kProfitMinutes = 10000;
constexpr int kDiamonds = 9999;
constexpr std::array kLanguageCycle{Language::ChineseSimplified, Language::ChineseTraditional,
                                    Language::English, Language::Japanese, Language::Korean};

// Set as the last step of OnOpen() and cleared as the first of OnClose(), so the queries never see
// a panel that is half set up.
RunState<Ref<SucaiForm>> open_panel;

CameraActionMgr& Rig() { return *CameraActionMgr::Instance(); }

// A view runs from 0, straight down, to 1, level with the ground.
Quat RotationOfView(float view) { return Euler(90 + 90 * view, 48, 180); }
// The inverse of RotationOfView(): the angle from straight down, over 90, so 45 degrees gives 0.5.
float ViewOf(const Object& rig) { return AngleBetween(rig.Forward(), -kUp) / 90; }

}  // namespace

void SucaiBtn::OnCreate() {
  if (Application::IsDeveloper()) return;
  // Switched off first, so that the button is out of use whenever the removal takes effect.
  GetObject().SetActive(false);
  GetObject().Destroy();
}

void SucaiBtn::OnStart() {
  Log::Error("*****这是素材包 发包记得关闭！！*****");
  GetObject().Require<Button>().Clicked().Subscribe(this, [] { OpenUIForm(UIFormId::SucaiPanel); });
}

bool SucaiForm::IsShow() { return static_cast<bool>(*open_panel); }

// IsShow() must come first, as it guards the access to the panel.
bool SucaiForm::IsTestSucai() { return IsShow() && !(*open_panel)->_isShowUI; }

void SucaiForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(canvasGroup);
  FIELD(cameraSpeedSlider);
  FIELD(cameraViewXSlider);
  FIELD(viewXText);
  FIELD(dp);
  HANDLER(OnClickClose);
  HANDLER(ShowOrCloseUI);
  HANDLER(RecordEndCameraView);
  HANDLER(StartMoveCamera);
  HANDLER(OnCameraSpeedChange);
  HANDLER(OnCameraViewChange);
  HANDLER(AddGold);
  HANDLER(AddDiamond);
  HANDLER(ChangeLanguage);
  HANDLER(GiveFamous);
  HANDLER(OnClickUpgradeGym);
}

void SucaiForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  _isShowUI = true;
  RefreshUI();
  // The slider holds a share of the top speed: 10 shows as 0.5.
  cameraSpeedSlider->SetValue(Rig().speed / kTopSpeed);
  // Views run from 0 to 1, so -1 can only mean that none is stored. The slider then starts from
  // the rig's present tilt.
  const float stored_view = Preferences::GetFloat(kViewKey, -1);
  const float view = stored_view >= 0 ? stored_view : ViewOf(Rig().GetObject());
  cameraViewXSlider->SetValue(view);
  SetText(viewXText, fmt::format("{:.2f}", view));
  // Flying before anything is recorded must not leave for nowhere.
  if (_endCameraInfo.dis == 0) RecordEndCameraView();
  OpenLargeSightDistance();
  SetOtherFormsAlpha(0);
  *open_panel = this;
}

void SucaiForm::OnClose() {
  *open_panel = nullptr;
  SetOtherFormsAlpha(1);
  UGuiForm::OnClose();
}

void SucaiForm::ShowOrCloseUI() {
  _isShowUI = !_isShowUI;
  RefreshUI();
}

void SucaiForm::RefreshUI() { canvasGroup->GetObject().SetActive(_isShowUI); }

// Through their groups, since a form's own alpha belongs to its animator. What is not seen takes no presses.
void SucaiForm::SetOtherFormsAlpha(float alpha) const {
  for (const Ref<UIGroup>& group : GameEntry::UI().GetAllUIGroups()) {
    // The panel's own group is left out, or the panel would vanish with the rest. Other forms in
    // that group therefore stay visible.
    if (group == &GetUIForm().Group()) continue;
    auto& fader = group->GetObject().GetOrAdd<CanvasGroup>();
    fader.SetAlpha(alpha);
    fader.SetBlocksRaycasts(alpha > 0);
  }
}

void SucaiForm::RecordEndCameraView() {
  // The focus point and distance are kept rather than the rig's position, which follows from them
  // and the rotation. The rotation is the local one, as LocalRotate() takes it back.
  _endCameraInfo = {Rig().CameraOffset(), Rig().distance, EulerAngles(Rig().GetObject().LocalRotation())};
}

void SucaiForm::StartMoveCamera() {
  // The point is clamped to the area, the distance is not, and input stays off until arrival.
  Rig().FocusCameraOnTarget(_endCameraInfo.pos, _endCameraInfo.dis);
  // Turning also swings the place the rig glides to, since that lies behind the focus along its
  // direction. At speed 10 the turn takes 0.1 s.
  Tween::LocalRotate(Rig().GetObject(), _endCameraInfo.rot, 1 / Rig().speed).SetEase(Ease::Linear);
}

void SucaiForm::OnCameraSpeedChange(float share) { Rig().speed = std::max(share * kTopSpeed, kLeastSpeed); }

void SucaiForm::OnCameraViewChange(float view) {
  // The focus and distance stay as they are, so the rig glides round the focus point to its new
  // place.
  Rig().GetObject().SetRotation(RotationOfView(view));
  SetText(viewXText, fmt::format("{:.2f}", view));
  Preferences::SetFloat(kViewKey, view);
}

void SucaiForm::OpenLargeSightDistance() {
  Rig().minDistance = 0;
  Rig().maxDistance = kFarthest;
  Rig().Camera().nearClip = 1;
  // Goes out with the zoom limit, or the venue would be cut away sooner when zooming out.
  Rig().Camera().farClip = kFarthest;
}

void SucaiForm::AddGold() {
  CommonSetting& wallet = GameEntry::SettingMgr().Common;
  wallet.AddGoldCoin(kGold);
  // Grows with progress, where the fixed sum does not: a profit of 1e33 a minute adds 1e37, a
  // hundred times that sum.
  wallet.AddGoldCoin(GameEntry::SportsMgr().GetAllMinuteProfit() * kProfitMinutes);
}

void SucaiForm::AddDiamond() { GameEntry::SettingMgr().Common.AddDiamond(kDiamonds); }

void SucaiForm::ChangeLanguage() {
  LocalizationMgrComponent& texts = GameEntry::LocalizationMgr();
  // A language outside the cycle gives the array's size and is left unchanged. Korean, at 4, wraps
  // round to 0.
  const std::size_t place = std::ranges::find(kLanguageCycle, texts.Language()) - kLanguageCycle.begin();
  if (place < kLanguageCycle.size()) texts.SetLanguage(kLanguageCycle[(place + 1) % kLanguageCycle.size()]);
  Preferences::SetInt(kLanguageKey, static_cast<int>(texts.Language()));
}

void SucaiForm::GiveFamous() {
  FamousesSetting& athletes = GameEntry::SettingMgr().Famouses;
  // An athlete already there is kept, so repeated presses add no second entry for the sport.
  if (athletes.GetFamous(SportEnum::Arrow) != nullptr) return;
  athletes.Famouses.push_back({SportNumber(SportEnum::Arrow)});
  GameEntry::SportsMgr().ShowFamous();
}

void SucaiForm::OnClickUpgradeGym() {
  // The dropdown counts from 0 and the sports from 1, so the first entry is sport 1.
  const SportEnum sport = ToSportEnum(dp->GetValue() + 1);
  // The camera goes to the sport only when the choice has changed, so repeated upgrades of one
  // sport do not send it back each time.
  if (std::exchange(currentSprotType, sport) != sport) SportCamera::FocusSport(sport);
  const SportUpgrades upgrades(sport);
  // Without a purchase there is no stage to look for. After one, the camera moves on only if
  // NewStage() gives a row.
  if (!upgrades.BuyLevel()) return;
  if (const DRSportStage* stage = upgrades.NewStage()) SportCamera::FocusStage(*stage);
}

}  // namespace fh
