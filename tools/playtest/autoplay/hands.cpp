#include "playtest/autoplay/hands.h"

#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/objects/world.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/forms/ui_component.h"
#include "framework/forms/ui_form.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/ad_setting.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/goals/match/match_mgr_component.h"
#include "game/mainscreen/ads/ad_mgr_component.h"
#include "game/mainscreen/wheel/prize_wheel.h"
#include "game/mainscreen/wheel/turntable_form.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/progression/upgrade/sport_upgrade_form.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_click_eventer.h"
#include "game/venue/lockers/locker_click_eventer.h"
#include "game/venue/spectators/base_spectator.h"
#include "game/venue/spectators/spectator_mgr_component.h"
#include "playtest/game_access.h"
#include "playtest/object_path.h"
#include "playtest/press_point.h"

namespace fh {
namespace {

using enum Purchase::Kind;

constexpr double kHoldSeconds = 1.5;
// Of the view.
constexpr float kLongestDrag = 0.45f;
constexpr float kShortestDrag = 0.1f;
// The ways out of the forms that the back key does not close.
constexpr std::string_view kPlainExits[] = {"BtnClose", "OnClickClose", "closeBtn", "m_CloseBtn"};

// The main screen's buttons that open a reward for a video, and each form's video button.
constexpr std::string_view kVideoOpeners[] = {"m_InvestorBtn", "m_BusBtn", "m_FastExerciseBtn"};
// Its button lingers a while after the last spin of the day.
constexpr std::string_view kWheelOpener = "m_btnTurntable";
constexpr std::string_view kDoubleIncomeOpener = "m_ADBtn";
constexpr std::string_view kMatchOpener = "m_MatchBtn";
struct VideoButton {
  std::string_view form;
  std::string_view button;
  // Gold that flies in once the video is over.
  bool pays = false;
};
constexpr VideoButton kVideoButtons[] = {
    {"InvestorPanel", "m_Btn", true},       {"BusPanel", "m_Btn"}, {"FastExercisePanel", "m_AdBtn"},
    {"Turntable", "m_BtnWatch", true},      {"ADPanel", "_btn"},   {"Spectator", "m_Btn", true},
    {"MatchReward", "videoDoubleBtn", true}};
// The match's fee is a third of a minute of profit.
constexpr double kMatchFeeMinutes = 1.0 / 3;

double Gold() { return GameEntry::SettingMgr().Common.goldcoin; }

bool IsMatchAffordable() { return Gold() >= kMatchFeeMinutes * GameEntry::SportsMgr().GetAllMinuteProfit(); }

// A grant is taken once the last has run out, while the day has grants left or a new day brings them back.
bool IsDoubleIncomeDue() {
  const ADMgrComponent& ads = GameEntry::AdMgr();
  const int grants = GameEntry::SettingMgr().ADSetting.adCount;
  return !ads.IsDoubleAdTime() && (grants < ADMgrComponent::kGrantsPerDay || !ads.IsNextCdTime());
}

// A grant that is due, while the main screen shows its button, which the bundle's offer may hide.
bool IsDoubleIncomeOffered() {
  if (!IsDoubleIncomeDue()) return false;
  for (const Ref<UIForm>& form : GameEntry::UI().GetAllLoadedUIForms()) {
    if (form->GetObject().Name() == "HUDPanel")
      return FindActive(kDoubleIncomeOpener, form->GetObject()) != nullptr;
  }
  return false;
}

template <class Eventer>
Object* TapTarget() {
  const auto* eventer = World::Root().GetInChildren<Eventer>(Inactive::Skip);
  return eventer != nullptr ? &eventer->GetObject() : nullptr;
}

// Null when it is not shown.
Object* InFront(std::string_view path) {
  const Ref<UIForm> form = FrontForm();
  return form ? FindActive(path, form->GetObject()) : nullptr;
}

bool IsInFront(std::string_view name) {
  const Ref<UIForm> form = FrontForm();
  return form && form->GetObject().Name() == name;
}

std::string_view ButtonFor(Purchase::Kind kind) {
  switch (kind) {
    case Level: return "m_UpgradeBtn";
    case Place: return "m_UpgradeNumBtn";
    case TimeLevel: return "m_UpgradeTimeBtn";
    case ProfitCoach: return "m_ProfitBtn";
    default: return "m_TimeBtn";
  }
}

}  // namespace

void Hands::Buy(const Purchase& purchase, bool keep_buying) {
  const double hold =
      keep_buying && (purchase.kind == Level || purchase.kind == Marketing) ? kHoldSeconds : 0;
  switch (purchase.kind) {
    case Gates: return BuyForGate(purchase.gate);
    case Lockers:
      if (IsInFront("LockerPanel") || Visit("LockerPanel", TapTarget<LockerClickEventer>()))
        Press("m_UpgradeBtn");
      return;
    case Marketing:
    case Build: return BuyInOffice(purchase, hold);
    case Rebirth: return BuyRebirth();
    default: return BuyForSport(purchase, hold);
  }
}

void Hands::BuyForSport(const Purchase& purchase, double hold) {
  const auto* sheet = FrontForm()->GetObject().Get<BaseSportUpgradeForm>();
  if (sheet == nullptr) {
    Visit({}, &GameEntry::SportsMgr().GetSport(purchase.sport)->ClickEventer().GetObject());
  } else if (sheet->Sport() != purchase.sport) {
    Press(sheet->Sport() < purchase.sport ? "m_RightBtn" : "m_LeftBtn");
  } else if (Object* button = InFront(ButtonFor(purchase.kind))) {
    Press(button, hold);
  } else {
    const std::string tab = purchase.kind < ProfitCoach ? "m_AdmBtn" : "m_CoachBtn";
    Press(purchase.sport == SportEnum::Arrow ? tab + "2" : tab);
  }
}

void Hands::BuyForGate(int gate) {
  if (IsInFront("GatePanel") || Visit("GatePanel", TapTarget<GateClickEventer>()))
    Press(fmt::format("m_BtnText[{}]", gate));
}

void Hands::BuyInOffice(const Purchase& purchase, double hold) {
  if (!Visit("Administration", InFront("OnClickYingxiao"))) return;
  const bool builds = purchase.kind == Build;
  // A sport's row and the tab have a button of one name.
  if (Object* button = InFront(builds ? "m_BuildPanel/m_BuildBtn" : "m_UpgradeBrandBtn")) {
    Press(button, hold);
  } else {
    Press(builds ? "m_BuildBtn" : "m_MarketingBtn");
  }
}

void Hands::BuyRebirth() {
  if (!Visit("RebronPanel", InFront("OnClickGaizhao"))) return;
  Press(fmt::format("{}/m_RebronBtn", GameEntry::SettingMgr().Common.RebronLv));
}

void Hands::ClaimMainTask() {
  if (Visit("TaskReward", InFront("m_MainTaskNode"))) Dismiss();
}

bool Hands::Visit(std::string_view form, Object* opener) {
  if (IsInFront(form)) return true;
  if (IsMainScreenInFront()) {
    Press(opener);
  } else {
    Dismiss();
  }
  return false;
}

void Hands::Dismiss() {
  // Of the forms closed here only the wheel's prize pays a windfall, as it closes.
  if (!IsInFront("GetSome")) ForgetAwaited();
  if (FrontForm()->UseBackKey()) return driver_.Back();
  for (const std::string_view exit : kPlainExits) {
    if (Press(exit)) return;
  }
}

bool Hands::OpenOnMainScreen() {
  watched_ = nullptr;
  if (PrizeWheel::SpinsLeft() > 0 && Press(kWheelOpener)) return true;
  if (std::ranges::any_of(kVideoOpeners, [&](std::string_view opener) { return Press(opener); })) return true;
  if (IsDoubleIncomeDue() && Press(kDoubleIncomeOpener)) return true;
  const MatchState match = GameEntry::MatchMgr().State();
  if (match != MatchState::Show) is_match_declined_ = false;
  const bool opens_match = match == MatchState::Reward ||
                           (match == MatchState::Show && !is_match_declined_ && IsMatchAffordable());
  if (opens_match && Press(kMatchOpener)) return true;
  return TapSpectator();
}

// One of those who cheer under a bubble of cash; the camera is panned towards them first.
bool Hands::TapSpectator() {
  if (!GameEntry::SpectatorMgr().IsShowSpectator()) return false;
  for (const Ref<BaseSpectator>& spectator : BaseSpectator::OfSport(SportEnum::Basketball)) {
    if (!spectator->IsAwardShown()) continue;
    if (Press(&spectator->GetObject())) Await("SpectatorTap");
    return true;
  }
  return false;
}

void Hands::Await(std::string_view windfall) {
  awaited_ = windfall;
  awaited_since_ = Time::Now();
}

bool Hands::TakeVideo() {
  if (IsMainScreenInFront()) return OpenOnMainScreen();
  // The wheel's chest of cards shows them in the shop, whose back key waits for the list to be claimed.
  if (IsInFront("Shop") && Press("closeBtn")) return true;
  if (IsInFront("Match")) {
    if (!IsMatchAffordable() || !Press("okButton")) {
      is_match_declined_ = true;
      Dismiss();
    }
    return true;
  }
  const auto offer =
      std::ranges::find_if(kVideoButtons, [](const VideoButton& video) { return IsInFront(video.form); });
  if (offer == std::end(kVideoButtons)) {
    // Double income that has run out is renewed from whatever form is in front.
    if (!IsDoubleIncomeOffered()) return false;
    Dismiss();
    return true;
  }
  const Object* form = &FrontForm()->GetObject();
  // The wheel keeps its button while spins are left, and turns once for each video.
  const bool is_wheel = offer->form == "Turntable";
  if (is_wheel && TurntableForm::IsSpinning()) return true;
  if (watched_ != form || is_wheel) {
    if (Object* button = InFront(offer->button)) {
      if (Press(button)) {
        watched_ = form;
        ++videos_[std::string(offer->form)];
        if (offer->pays) Await(offer->form);
      }
      return true;
    }
  }
  Dismiss();
  return true;
}

bool Hands::Press(std::string_view path, double hold) { return Press(InFront(path), hold); }

bool Hands::Press(Object* object, double hold) {
  if (object == nullptr) return false;
  if (const std::optional<Vec2> point = FindPressPoint(*object)) {
    driver_.PressAt(*point, hold);
    return true;
  }
  if (const RectTransform* rect = RectTransform::Of(object); rect == nullptr) {
    const Camera& camera = CameraActionMgr::Instance()->Camera();
    DragTowards(camera.WorldToScreenPoint(BoxCollider::CenterOf(*object)), Screen::SafeArea());
  } else if (const auto* list = object->GetInParent<ScrollView>()) {
    const Rect view = list->GetRectTransform().WorldRect();
    if (!view.Contains(rect->WorldRect().Center())) DragTowards(rect->WorldRect().Center(), view);
  }
  return false;
}

void Hands::DragTowards(Vec2 target, const Rect& view) {
  Vec2 stroke = view.Center() - target;
  const Vec2 share = glm::abs(stroke) / view.Size();
  const float longer = std::max(share.x, share.y);
  if (longer < kShortestDrag) return;
  if (longer > kLongestDrag) stroke *= kLongestDrag / longer;
  // From the middle, where no button lies.
  driver_.Drag(view.Center(), view.Center() + stroke);
}

}  // namespace fh
