/*
 * Moves usable lockers between a free list and a list of customer bindings, and keeps a separate
 * count of those closed by a finished change. UpdateAll() fills the free list, so it has to run
 * before anybody can be given a locker. GoTo() chooses between a locker and a line. A locker is
 * bound before the walk to it, and the arrival callback starts ChangeIn() or ChangeBack() as a
 * routine of this component. A binding lasts until ChangeBack() ends or ClearAllLocker() drops it.
 */
#include "game/venue/lockers/locker_mgr_component.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/localization/localization_mgr_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/foundation/utilities/collections.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/effect_entities.h"
#include "game/presentation/effects/effect_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/lockers/locker.h"
#include "game/venue/lockers/locker_art_mgr.h"
#include "game/venue/lockers/locker_events.h"
#include "game/venue/queues/line_up_mgr_component.h"
#include "game/venue/queues/line_up_point.h"

namespace fh {
namespace {

// A change of clothes: until the new ones are on, and the pause after that.
constexpr float kDressSeconds = 0.5f;
constexpr float kDressedSeconds = 1.5f;

// Hands out a reference into the settings, so the increment in Upgrade() changes the stored level
// itself.
int& SavedLv() { return GameEntry::SettingMgr().Locker.m_Lv; }

std::span<const Ref<LineUpPoint>> Lines() {
  return GameEntry::LineUpMgr().GetLineUpPoints(LineUpPointEnum::Locker);
}

// Shared by both changes of clothes. The new state is set half a second after the animation and
// the effect have started. Callers await this, so their own pause begins once the customer is idle
// again.
Routine Dress(Ref<Customer> customer, CustomerState clothes) {
  customer->SetAnimation(Constant::CustomerAnimation::Change);
  ShowDressEffect(customer->Position());
  co_await Seconds(kDressSeconds);
  customer->SetState(clothes);
  customer->SetAnimation(Constant::CustomerAnimation::Idle);
}

}  // namespace

// A stored level outside the table is clamped to its first or last row: with rows 1 to 10, a
// stored 12 gives row 10. Both ends exist, so a missing row can only be a hole between them, and
// that throws.
const DRLockerData& LockerMgrComponent::GetLevelRow() const {
  const DRLockerData* row = Table<DRLockerData>().GetDataRow(
      std::clamp(SavedLv(), Table<DRLockerData>().MinIdDataRow()->Id, GetMaxLv()));
  if (row == nullptr) throw std::out_of_range("LockerData has a gap in its levels");
  return *row;
}

int LockerMgrComponent::GetMaxLv() const { return Table<DRLockerData>().MaxIdDataRow()->Id; }

int LockerMgrComponent::GetLockerNum() const { return GetLevelRow().Num; }

// The price for leaving a level stands in that level's own row, not in the next one's.
double LockerMgrComponent::GetUpgradePrice() const {
  return SavedLv() < GetMaxLv() ? GetLevelRow().UpgradePrice : 0;
}

// A price of 0 means that there is nothing to buy, so it is refused however much gold there is.
bool LockerMgrComponent::CanUpgrade() const {
  const double price = GetUpgradePrice();
  return price > 0 && price <= GameEntry::SettingMgr().Common.goldcoin;
}

bool LockerMgrComponent::Upgrade() {
  // Paid before the level rises, because GetUpgradePrice() reads the row of the current level.
  // When the payment fails, nothing has changed yet.
  if (!CanUpgrade() || !GameEntry::SettingMgr().Common.TakeOffGoldCoin(GetUpgradePrice())) return false;
  ++SavedLv();
  EventSystemComponent::Instance()->SetActive(false);
  UpdateAll([] { EventSystemComponent::Instance()->SetActive(true); });
  MainTaskMgr::Instance()->Get(MainTaskType::LockerLevel, SavedLv());
  return true;
}

void LockerMgrComponent::UpdateAll(Action callback) {
  LockerArtMgr::Instance()->UpdateArt([this, callback = std::move(callback)] {
    // The new lockers are free before the callback runs, and the event with the new empty count
    // comes last.
    UpdateLockersState();
    if (callback) callback();
    UpdateLockersEmptyNum();
  });
}

// Adds to what is in play, so an upgrade leaves lockers that customers hold untouched. A count is
// compared with an id here, so ids must run from 1 without gaps. With 4 in play and 6 usable, ids
// 1 to 4 are skipped, 5 and 6 are shown and become free, and 7 is hidden. After ClearAllLocker()
// nothing is in play, and it starts again from id 1.
void LockerMgrComponent::UpdateLockersState() {
  const int in_play = static_cast<int>(m_CustomerLockerDict.size() + free_lockers_.size());
  const int usable = GetLockerNum();
  for (Locker* locker : LockerArtMgr::Instance()->Lockers()) {
    if (locker->Id() <= in_play) continue;
    Object& model = locker->GetObject();
    const bool was_hidden = !model.IsActiveSelf();
    model.SetActive(locker->Id() <= usable);
    if (!model.IsActiveSelf()) continue;
    // A model that was already showing joins without the effect.
    if (was_hidden) EffectMgr::Instance()->Play(EffectName::Upgrade, model.Position());
    locker->SetOpen();
    free_lockers_.emplace_back(locker);
  }
  Log::Debug("显示的柜子数量:{0}", free_lockers_.size());
}

void LockerMgrComponent::UpdateLockersEmptyNum() const {
  GameEntry::Event().Fire(LockerEmptyNumChangeEventArgs::Create(GetLockerNum() - m_ClosedCount));
}

// The clamp keeps the announced empty count between 0 and the number of lockers. With 6 lockers
// and 2 closed, 4 are announced.
void LockerMgrComponent::CountClosed(int change) {
  m_ClosedCount = std::clamp(m_ClosedCount + change, 0, GetLockerNum());
  UpdateLockersEmptyNum();
}

void LockerMgrComponent::ClearAllLocker() {
  // Comes first, since a ChangeBack() left running would put its locker back into the list cleared
  // below.
  StopAllRoutines();
  free_lockers_.clear();
  m_CustomerLockerDict.clear();
  m_ClosedCount = 0;
  UpdateLockersEmptyNum();
}

bool LockerMgrComponent::NeedLineUp() const {
  return std::ranges::any_of(Lines(), [](Ref<LineUpPoint> line) { return line->LineUpNum() > 0; });
}

Ref<Locker> LockerMgrComponent::GetLocker(Ref<Customer> customer) const {
  const Binding* binding = FindBy(m_CustomerLockerDict, &Binding::customer, customer);
  return binding != nullptr ? binding->locker : nullptr;
}

// Needs a free locker. It moves from one list to the other, so the sum of both sizes stays the
// same, which UpdateLockersState() relies on.
Ref<Locker> LockerMgrComponent::BindFreeLocker(Ref<Customer> customer) {
  const Ref<Locker> locker = Random::Pick(free_lockers_);
  std::erase(free_lockers_, locker);
  m_CustomerLockerDict.push_back({customer, locker});
  return locker;
}

// A free locker alone is not enough: it may have just come free for the head of the line, who has
// yet to take it.
void LockerMgrComponent::GoTo(Ref<Customer> customer) {
  if (IsLockersAllFull() || NeedLineUp()) {
    GoToLineUp(customer);
  } else {
    GoToLocker(customer);
  }
}

void LockerMgrComponent::GoToLineUp(Ref<Customer> customer) const {
  const auto lines = Lines();
  if (lines.empty()) {
    Log::Error("Locker linup point < 1, please check!");
    return;
  }
  Random::Pick(lines)->GoTo(customer);
}

// The head of the line is sent here directly. It still counts as waiting at that moment, so GoTo()
// would put it back in the line. Binding before the walk keeps the locker from being given to
// somebody else meanwhile.
void LockerMgrComponent::GoToLocker(Ref<Customer> customer) {
  BindFreeLocker(customer);
  WalkToOwnLocker(customer, &LockerMgrComponent::ChangeIn);
}

void LockerMgrComponent::GoOut(Ref<Customer> customer) {
  WalkToOwnLocker(customer, &LockerMgrComponent::ChangeBack);
}

// The customer must hold a locker when this is called, as its place is the destination.
void LockerMgrComponent::WalkToOwnLocker(Ref<Customer> customer, Change change) {
  customer->SetDestination(GetLocker(customer)->CustomerPlace().Position(),
                           [this, change](Ref<Customer> arrived) {
                             // Looked up again, because ClearAllLocker() may have dropped the
                             // binding during the walk; then no change starts.
                             if (const Ref<Locker> locker = GetLocker(arrived))
                               StartRoutine((this->*change)(arrived, locker));
                           });
}

void LockerMgrComponent::AddUsedLocker(Ref<Customer> customer) {
  if (IsLockersAllFull()) return;
  // There is no walk or change to wait for, so the locker is bound, closed and counted at once.
  BindFreeLocker(customer)->SetClose();
  CountClosed(+1);
}

Routine LockerMgrComponent::ChangeIn(Ref<Customer> customer, Ref<Locker> locker) {
  co_await customer->SetDirection(locker->CustomerPlace().Forward());
  locker->Close();
  co_await Dress(customer, CustomerState::InSide);
  customer->ShowPopWord(GameEntry::LocalizationMgr().GetString("Dialogue3"), 0);
  co_await Seconds(kDressedSeconds);

  GameEntry::SettingMgr().Guide.FirstCustomerChange = true;
  // Counted only now, though the locker has been bound since GoToLocker(). With 6 lockers, one
  // customer changed and two still changing, 5 are announced as empty while 3 are free.
  CountClosed(+1);
  customer->GoToSport();
}

Routine LockerMgrComponent::ChangeBack(Ref<Customer> customer, Ref<Locker> locker) {
  co_await customer->SetDirection(locker->CustomerPlace().Forward());
  locker->Open();
  co_await Dress(customer, CustomerState::OutSide);
  co_await Seconds(kDressedSeconds + Constant::Game::EffectTime);

  // The locker stays bound through the change and the pause, so nobody else can get it before this
  // point.
  CountClosed(-1);
  free_lockers_.push_back(locker);
  std::erase_if(m_CustomerLockerDict, [&](const Binding& binding) { return binding.locker == locker; });
  GameEntry::CustomerMgr().GoOutFromDating(customer);
}

void LockerMgrComponent::FocusCamera() const {
  CameraActionMgr& camera = *CameraActionMgr::Instance();
  camera.SaveDistance();
  camera.FocusCameraOnTarget(GetLevelRow().CameraOffset, GetLevelRow().Distance);
}

void LockerMgrComponent::ShowForm() const {
  FocusCamera();
  OpenUIForm(UIFormId::LockerPanel);
}

}  // namespace fh
