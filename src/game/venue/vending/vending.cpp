/*
 * Visits and gold run side by side. GoTo stores each customer's next step and sends the first
 * customer straight to the machine, the next into the line; the line point calls DoVending once
 * the machine is free, and Serve then runs the oldest stored step. The gold timer fires once, and
 * collecting the gold sets it again.
 */
#include "game/venue/vending/vending.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/drawing/camera.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/player_data.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/sounds/sound_id.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/foundation/utilities/unit_utils.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/pop_cash.h"
#include "game/progression/cards/card_mgr_component.h"
#include "game/sports/manager/sport_mgr_component.h"

namespace fh {
namespace {

constexpr char kGoldTimer[] = "AddGold";
constexpr double kUseSeconds = 3;
constexpr double kStepAsideSeconds = 0.5;

RunState<std::vector<Ref<Vending>>> opened;

}  // namespace

const std::vector<Ref<Vending>>& Vending::OpenedVendings() { return *opened; }

void Vending::Describe(Fields& fields) {
  FIELD(_lineUpPoint);
  FIELD(_customerPoint);
  FIELD(_readyObj);
  FIELD(_effectPivot);
  HANDLER(OnClick);
}

void Vending::OnEnable() {
  Clear();
  opened->emplace_back(this);
  ScheduleGold();
}

void Vending::OnDisable() {
  Clear();
  std::erase(*opened, this);
  CancelTimer(kGoldTimer);
}

// The gold timer is left running here; only OnDisable cancels it. The stored next steps are
// dropped without being run.
void Vending::Clear() {
  StopAllRoutines();
  visits_.clear();
  is_vending_ = false;
  SetGold(0);
}

bool Vending::CanGoTo() const {
  // The visits count the user and those still on the way, whom the line may not hold yet. With a
  // limit of 2, one customer may be at the machine and one coming or waiting.
  return !_lineUpPoint->LineUpIsFull() && std::ssize(visits_) < _lineUpPoint->GetLineUpMaxNum();
}

void Vending::GoTo(Ref<Customer> customer, CustomerAction vendingCallback) {
  visits_.push_back(std::move(vendingCallback));
  // The new visit is already counted, so a size of 1 means that nobody was ahead.
  if (visits_.size() == 1) {
    DoVending(customer);
  } else {
    _lineUpPoint->GoTo(customer);
  }
}

void Vending::DoVending(Ref<Customer> customer) {
  // Set when the walk begins, so that the line does not send the next customer while this one is
  // under way.
  is_vending_ = true;
  customer->SetDestination(_customerPoint->Position(),
                           [this](Ref<Customer> user) { StartRoutine(Serve(user)); });
}

Routine Vending::Serve(Ref<Customer> customer) {
  co_await customer->SetDirection(_customerPoint->Forward());
  customer->SetAnimation("drink");
  co_await Seconds(kUseSeconds);
  // Steps are stored in order of arrival, so the front one belongs to this customer. It is removed
  // and the machine freed before it runs, so it finds this visit already over.
  const CustomerAction next = std::move(visits_.front());
  visits_.erase(visits_.begin());
  is_vending_ = false;
  next(customer);
}

void Vending::ScheduleGold() {
  const std::vector<int>& seconds = GameEntry::DataTableMgr().DrContent().Vendingtime;
  // The upper bound is exclusive: with 60 and 120 the wait is 60 to 119 seconds.
  RestartTimer(kGoldTimer, Random::Int(seconds.at(0), seconds.at(1)), [this] { AddGold(); });
}

void Vending::AddGold() {
  const DRContent& content = GameEntry::DataTableMgr().DrContent();
  const float minutes = Random::Float(content.Vendingnum.at(0), content.Vendingnum.at(1));
  const double made = GameEntry::SportsMgr().GetAllMinuteProfitOfSports() *
                      GameEntry::CardMgr().BonusFactor(CardId::VendingGold) * minutes;
  // With a profit of 1000 a minute, a factor of 1.5 and 2 minutes, 3000 is made. Vendingmin is the
  // floor, so a machine yields something even without profit. It has to be at least 1, as
  // collecting less returns before the next timer is set.
  SetGold(std::max<double>(_gold + made, content.Vendingmin));
  OnClickNoAudio(false);
}

void Vending::SetGold(double gold) {
  _gold = gold;
  _readyObj->SetActive(gold >= 1);
}

void Vending::OnClick() {
  OnClickNoAudio(true);
  // The flag is set by the first tap, and only that tap goes on to update the finger.
  if (std::exchange(PlayerData::Data().firstGuide, true)) return;
  if (HUDForm::Instance()) HUDForm::Instance()->UpdateMainTaskFinger();
}

void Vending::OnClickNoAudio(bool audio) {
  const double gold = _gold;
  if (gold < 1) return;
  if (audio) PlaySound(SoundId::Vending);
  SetGold(0);
  CommonSetting& wallet = GameEntry::SettingMgr().Common;
  // A damaged save can hold the largest count; it stays there.
  if (wallet.collectVending < std::numeric_limits<int>::max()) ++wallet.collectVending;
  const Vec2 on_screen = CameraActionMgr::Instance()->Camera().WorldToScreenPoint(_readyObj->Position());
  wallet.AddGoldCoin(gold, Vec3(on_screen, 0));
  ShowPopCash(ToUString(gold), _effectPivot->Position(), /*useHUD=*/false, /*useAudio=*/true);
  ScheduleGold();
  MainTaskMgr::Instance()->Get(MainTaskType::VendingCollections, 1);
}

void VendingLineUpPoint::Describe(Fields& fields) {
  LineUpPoint::Describe(fields);
  FIELD(_vending);
}

Routine VendingLineUpPoint::IsArrived(Ref<Customer> customer) {
  while (_vending->IsVending()) co_await NextFrame();
  // During this pause the machine counts as free, but the waiting customer's visit is still
  // stored, so a newcomer is sent to the line and cannot slip in ahead.
  co_await Seconds(kStepAsideSeconds);
  _vending->DoVending(customer);
}

}  // namespace fh
