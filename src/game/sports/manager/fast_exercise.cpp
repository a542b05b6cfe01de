// The speed-up boost of SportMgrComponent: checking for a crowd, offering, running, and checking again.
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/tables/data_table_mgr_component.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/customers/customer.h"
#include "game/venue/customers/customer_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"

namespace fh {
namespace {

constexpr char kCheckTimer[] = "UpdateFastExerciseBtn";
constexpr char kEndTimer[] = "RestFastExercise";
constexpr int kCheckSeconds = 1;
constexpr int kCheckSecondsInTutorial = 10;
// With 6 places the boost is offered from 13 used lockers on; 12 is not yet a crowd.
constexpr int kCrowdPerPlace = 2;

// The cast drops any fraction, so 30.7 would become 30.
int BoostSeconds() { return static_cast<int>(GameEntry::DataTableMgr().DrContent().SpeedUp); }

// Reaches the customers who are on the list at the time of the call; a factor of 1 is the normal
// pace.
void SetEveryonesPace(float factor) {
  for (const Ref<Customer>& customer : GameEntry::CustomerMgr().NormalCustomer())
    customer->SetWalkSpeed(factor);
}

}  // namespace

void SportMgrComponent::StartUpdateFastExerciseBtn(int time) {
  RestartTimer(kCheckTimer, time, [this] { UpdateFastExerciseBtn(); });
}

void SportMgrComponent::StopUpdateFastExerciseBtn() { CancelTimer(kCheckTimer); }

// A check that fails schedules the next one, with a longer gap during the tutorial. Showing the
// button schedules none, so the checks rest until a boost has ended or Clear starts them again.
void SportMgrComponent::UpdateFastExerciseBtn() {
  if (GameEntry::GuideMgr().IsGuiding) {
    StartUpdateFastExerciseBtn(kCheckSecondsInTutorial);
  } else if (GameEntry::LockerMgr().GetUsedLockerNum() <= kCrowdPerPlace * GetAllOpenedSportVolume()) {
    StartUpdateFastExerciseBtn(kCheckSeconds);
  } else if (HUDForm::Instance()) {
    HUDForm::Instance()->ShowFastExerciseBtn();
  }
}

void SportMgrComponent::SetFastExercise() {
  // Set before the sports are refreshed, so that IsFastExercise already gives the new value.
  m_IsFastExercise = true;
  UpdateAllFastExercise();
  RestartTimer(kEndTimer, BoostSeconds(), [this] { RestFastExercise(); });
  SetEveryonesPace(GameEntry::DataTableMgr().DrContent().MoveSpeedUp);
}

void SportMgrComponent::RestFastExercise() {
  SetEveryonesPace(1);
  StopFastExercise();
  // The break is as long as the boost: 30 seconds of boost are followed by 30 seconds before the
  // next check.
  StartUpdateFastExerciseBtn(BoostSeconds());
}

void SportMgrComponent::StopFastExercise() {
  m_IsFastExercise = false;
  // Clear also comes here, perhaps in the middle of a boost, and the pending timer must not end a
  // boost that is already over.
  CancelTimer(kEndTimer);
  UpdateAllFastExercise();
}

void SportMgrComponent::UpdateAllFastExercise() {
  for (const Ref<BaseSport>& sport : m_AllSports) sport->RefreshFastExercise();
}

}  // namespace fh
