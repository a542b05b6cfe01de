/*
 * Drives the tutorial from a cursor kept in the settings: a guide and the index of its step. A
 * timer polls until a guide is due and the screen is free; the step then goes to a GuideForm,
 * which is opened for the first step and reused for later ones. CompleteStep moves the cursor on.
 * When it returns true, ShowNextStep must follow; after the last step it marks the guide finished,
 * closes the form and looks for another guide itself. IsGuiding keeps a second step from starting
 * meanwhile.
 */
#include "game/goals/tutorial/guide_mgr_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tweens/tween.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/constants.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/goal_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/tutorial/guide_form.h"
#include "game/mainscreen/host/ads_mgr.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/mainscreen/offers/gold_statue.h"
#include "game/mainscreen/popups/pop_form_mgr_component.h"
#include "game/mainscreen/shop/shop_form.h"
#include "game/mainscreen/wheel/turntable_form.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/forms/ui_extension.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/progression/offline/offline_mgr_component.h"
#include "game/sports/archery/arrow_sport.h"
#include "game/venue/lockers/locker_form.h"

namespace fh {
namespace {

constexpr double kCheckSeconds = 0.1;
constexpr float kLockerShowSeconds = 2;
constexpr float kFlightToArcherySpeed = 3;
constexpr int kEndMarker = 99999999;

GuideSetting& Cursor() { return GameEntry::SettingMgr().Guide; }

const DRGuideData* ChosenGuide() { return Table<DRGuideData>().GetDataRow(Cursor().GuideId); }

// True at once for a guide without steps, so ChooseGuide finishes it and its empty list is never
// indexed.
bool IsPastLastStep(const DRGuideData& guide) {
  return Cursor().GuideStepIndex >= std::ssize(guide.GuideStepIds);
}

bool IsAt(int guide_id, int step_index) {
  return Cursor().GuideId == guide_id && Cursor().GuideStepIndex == step_index;
}

// Older saves only counted the guides up.
void ConvertOldCursor(GuideSetting& cursor) {
  // Take a save left at guide 4, step 2. Without NeedComplete the id becomes 5 and guides up to 4
  // are marked finished; with it the id stays 4, guides up to 3 are marked, and 4 starts over.
  if (const DRGuideData* left = ChosenGuide(); left != nullptr && cursor.GuideStepIndex != 0) {
    if (!left->NeedComplete) ++cursor.GuideId;
    cursor.GuideStepIndex = 0;
  }
  // The step index is still above 0 only when the id has no row in the table; that id then counts
  // as passed.
  const int last_finished = cursor.GuideStepIndex > 0 ? cursor.GuideId : cursor.GuideId - 1;
  for (const DRGuideData& guide : Table<DRGuideData>()) {
    if (guide.Id <= last_finished) cursor.MarkFinished(guide.Id);
  }
  cursor.ChooseNone();
  cursor.IsNewGuide = true;
}

void RepairCursor() {
  GuideSetting& cursor = Cursor();
  if (!cursor.IsNewGuide) return ConvertOldCursor(cursor);
  const DRGuideData* left = ChosenGuide();
  if (left == nullptr || cursor.GuideStepIndex == 0) return;
  // A guide left after its first step is not resumed: it counts as finished, or with NeedComplete
  // stays unfinished and runs from the start. At step 0 the choice simply stands.
  if (!left->NeedComplete) cursor.MarkFinished(left->Id);
  cursor.ChooseNone();
}

// A guide closes the wheel, which must first have paid the spin that a video was watched for.
bool IsHeldBack() {
  return GameEntry::OfflineMgr().IsShowForm() || GoldStatue::IsShowing() || TurntableForm::IsSpinning() ||
         GameEntry::DataNode().GetBool(Constant::DataNode::TrueSwitchingSportVenueForGuide);
}

// A guide closes the main screen's own group, and a pop-up that came by itself, which nobody might ever tap
// away. A dialog of the player's would stay, over its targets and out of reach, and a show that has switched
// input off would get it switched on.
bool ClearWayForGuide() {
  const UIComponent& ui = GameEntry::UI();
  // A main screen that does not exist is no obstacle, only one that is hidden.
  if ((HUDForm::Instance() && !HUDForm::IsShown()) || !EventSystemComponent::Instance()->Active() ||
      ui.GetUIGroup("System")->CurrentUIForm())
    return false;
  PopFormMgrComponent& queue = GameEntry::PopFormMgr();
  if (const Ref<UIForm> dialog = ui.GetUIGroup("Pop")->CurrentUIForm(); dialog && !queue.HasOpened(*dialog))
    return false;
  // Comes after the refusals, so the queue is not disturbed for a guide that is turned away.
  queue.GiveWay();
  return true;
}

void LeadToArchery() {
  if (const Ref<ArrowSport> archery = ArrowSport::Instance()) {
    archery->SetTipObj(true);
    CameraActionMgr::Instance()->FocusCameraOnTarget(kFlightToArcherySpeed, archery->TipObj().Position());
  }
  AdsMgr::Instance()->VXEventAdjust("vu4heg");
}

}  // namespace

void GuideMgrComponent::StartCheckGuide() {
  _needForceCheck = NeedPauseGame = false;
  // Must come before the list is built, which leaves out the guides that this marks as finished.
  RepairCursor();
  Stop();
  needCheckGuideIds.clear();
  for (const DRGuideData& guide : Table<DRGuideData>()) {
    if (!Cursor().IsFinished(guide.Id)) needCheckGuideIds.push_back(guide.Id);
  }
  if (needCheckGuideIds.empty()) return;
  RepeatTimer(kCheckTimer, kCheckSeconds, kCheckSeconds, [this] { LoopCheckGuide(); });
  LoopCheckGuide();
}

void GuideMgrComponent::LoopCheckGuide() {
  // Cleared as it is read, so that CheckGuide can set it afresh if a form is still loading.
  if (std::exchange(_needForceCheck, false) || HUDForm::IsShown()) CheckGuide();
}

void GuideMgrComponent::CheckGuide() {
  if (IsGuiding || IsHeldBack()) return;
  const DRGuideData* guide = ChooseGuide();
  if (guide == nullptr) return;
  const int index = Cursor().GuideStepIndex;
  // The condition is tested again because the guide may have been chosen on an earlier tick.
  // ClearWayForGuide stands last, as it acts on the pop-up queue. A guide already under way skips
  // both tests, or it could stall between steps.
  if (index == 0 && !(CheckCanGuide(guide->ConditionKey, guide->ConditionValue) && ClearWayForGuide()))
    return;
  const DRGuideStepData* step = Table<DRGuideStepData>().GetDataRow(guide->GuideStepIds[index]);
  if (step == nullptr) return;
  _needForceCheck = GameEntry::UI().IsAnyUIFormLoading();
  if (!_needForceCheck) DoGuide(*guide, *step);
}

const DRGuideData* GuideMgrComponent::ChooseGuide() {
  GuideSetting& cursor = Cursor();
  if (cursor.GuideId <= 0) {
    cursor.ChooseNone();
    // Candidates are tested in the table's order, so the earlier row wins when several are due.
    const auto due = std::ranges::find_if(needCheckGuideIds, [this](int id) {
      const DRGuideData& guide = *Table<DRGuideData>().GetDataRow(id);
      return CheckCanGuide(guide.ConditionKey, guide.ConditionValue);
    });
    if (due != needCheckGuideIds.end()) cursor.GuideId = *due;
  }
  const DRGuideData* guide = ChosenGuide();
  if (guide == nullptr || !IsPastLastStep(*guide)) return guide;
  // FinishGuide drops the id from the candidates, so the repeated search cannot pick it again.
  FinishGuide();
  return ChooseGuide();
}

void GuideMgrComponent::DoGuide(const DRGuideData& guide, const DRGuideStepData& step) {
  IsGuiding = true;
  CheckGuideOthers();
  // The tutorial's hand is the only one on screen.
  if (const Ref<HUDForm> hud = HUDForm::Instance()) {
    hud->CloseAdNotification();
    hud->HideFingers();
  }
  NeedPauseGame = step.PauseGame;
  CameraActionMgr::Instance()->CanInput = false;
  if (GuideForm* form = Form()) {
    if (IsAt(Guides::kClearsScreen, 0)) form->HideOtherUIForms();
    form->DoGuide(guide, step);
    return;
  }
  EventSystemComponent::Instance()->SetActive(false);
  _guideForm = OpenUIForm(UIFormId::GuidePanel, GuideFormData::Create(guide, step));
}

void GuideMgrComponent::CheckGuideOthers() {
  if (IsAt(Guides::kStarterPack, 0) && !GameEntry::SettingMgr().Common.HasChuangYe)
    GameEntry::PopFormMgr().PushForm(UIFormId::ChuangYe);
  if (IsAt(Guides::kFreeBox, 1)) *ShopForm::isGuideFree = true;
  if (IsAt(Guides::kLockers, 3)) {
    // The flag stays down for the two seconds before the locker form is closed. The form's serial
    // id is read at that moment, not now.
    isDelayFinish = false;
    Tween::Delay(this, kLockerShowSeconds, [this] {
      isDelayFinish = true;
      TryHideUIForm(LockerForm::SerialId());
    });
  }
}

bool GuideMgrComponent::CompleteStep() {
  GuideSetting& cursor = Cursor();
  const int guide_id = cursor.GuideId;
  AdsMgr::Instance()->TAEventPropertie("guide", {{"guideId", std::to_string(guide_id)},
                                                 {"guideStepIndex", std::to_string(cursor.GuideStepIndex)}});
  Log::Info("guide(Log) finish guide little {0} {1}", guide_id, cursor.GuideStepIndex);
  ++cursor.GuideStepIndex;

  if (const DRGuideData* guide = ChosenGuide(); guide != nullptr && !IsPastLastStep(*guide)) return true;
  Log::Info("guide(Log) finish guide {0}", guide_id);
  // Must come before CheckGuide, which returns at once while IsGuiding is set. The form's id is
  // emptied before it too, so the next guide opens a form of its own and does not reuse the one
  // being closed.
  StopGuiding();
  FinishGuide();
  if (guide_id == Guides::kEndsAtArchery) LeadToArchery();
  if (const Ref<HUDForm> hud = HUDForm::Instance()) hud->SetVisible(true);
  TryHideUIForm(std::exchange(_guideForm, std::nullopt));
  CheckGuide();
  return false;
}

// If CheckGuide cannot start the step now, the cursor keeps it for a later tick of the timer.
void GuideMgrComponent::ShowNextStep() {
  StopGuiding();
  CheckGuide();
}

void GuideMgrComponent::ForceEnd() {
  // Takes the path of a last step: CompleteStep reports index 99999999, raises it to 100000000 and
  // finds it past the end of the list.
  Cursor().GuideStepIndex = kEndMarker;
  CompleteStep();
}

void GuideMgrComponent::StopGuiding() {
  GameEntry::PopFormMgr().DelayCanShow();
  // NeedPauseGame may stay set, as IsGamePaused counts it only together with IsGuiding.
  IsGuiding = false;
}

void GuideMgrComponent::FinishGuide() {
  GuideSetting& cursor = Cursor();
  cursor.MarkFinished(cursor.GuideId);
  std::erase(needCheckGuideIds, cursor.GuideId);
  cursor.ChooseNone();
}

GuideForm* GuideMgrComponent::Form() const {
  const Ref<UIForm> form = _guideForm ? GameEntry::UI().GetUIForm(*_guideForm) : nullptr;
  return form ? form->LogicAs<GuideForm>() : nullptr;
}

}  // namespace fh
