/*
 * Plays the steps of a guide one at a time, each from Search through Present to DoNextGuideStep.
 * Search repeats until the step's target, and the customer if it needs one, are there; Present
 * then shows target, tip and sound and sets up what ends the step. That is a tap on the target, a
 * tap anywhere or a condition checked by a timer. OnUpdate gives up on a step that stays
 * impossible. ClearStep undoes whatever a step set up, and runs before each step, after it and on
 * closing.
 */
#include "game/goals/tutorial/guide_form.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/objects/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/event_system.h"
#include "framework/data_nodes/data_node_component.h"
#include "framework/forms/open_ui_form_success_event_args.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/tutorial/guide_mgr_component.h"
#include "game/goals/tutorial/guide_spotlight.h"
#include "game/goals/tutorial/guide_tip.h"
#include "game/mainscreen/hud/hud_form.h"
#include "game/presentation/camera/camera_action_mgr.h"
#include "game/presentation/effects/effect_entities.h"
#include "game/presentation/entities/entity_extension.h"
#include "game/presentation/taps/base_click_eventer.h"
#include "game/presentation/taps/event_system_component.h"
#include "game/presentation/widgets/buttons.h"
#include "game/venue/customers/customer.h"

namespace fh {
namespace {

// ClearStep cancels the timers by these names, so a new one has to be added to its list as well.
constexpr std::string_view kRetryTimer = "DoGuide";
constexpr std::string_view kWaitTimer = "CheckWaitActionFinished";
constexpr std::string_view kStepTimer = "DoNextGuideStep";
constexpr std::string_view kNextStepTimer = "DoNextGuideStep2";
constexpr double kRetrySeconds = 0.05;
constexpr double kBetweenStepsSeconds = 0.05;
constexpr double kWaitSeconds = 0.5;
// Longer than any show that disables a button.
constexpr float kPatienceSeconds = 4;
// Up to this id, a step is about the first customer, who stands still for its tip.
constexpr int kLastCustomerStep = 5;

Ref<Customer> CustomerOf(const DRGuideStepData& step) {
  return step.Id <= kLastCustomerStep ? GameEntry::GuideMgr().GuideCustomer : nullptr;
}

// A step that lacks either name has no target, and Search presents it without looking for one.
bool HasTarget(const DRGuideStepData& step) {
  return !step.ParentTransName.empty() && !step.TargetTransName.empty();
}

// Inactive objects are passed over, so a target that exists but is hidden counts as missing and is
// searched for again.
Object* FindTarget(const DRGuideStepData& step) {
  Object* parent = World::Root().Find(step.ParentTransName, Inactive::Skip);
  return parent != nullptr ? parent->Find(step.TargetTransName, Inactive::Skip) : nullptr;
}

// Null for a control that is neither kind of button; BindTarget then ends the guide.
Signal<>* ClickOf(const Object& control) {
  if (auto* button = control.Get<Button>()) return &button->Clicked();
  auto* held = control.Get<ConsecutiveButton>();
  return held != nullptr ? &held->OnClick() : nullptr;
}

}  // namespace

// Keeps only the addresses of the two rows, so they must outlive the form's use of them.
Pooled<GuideFormData> GuideFormData::Create(const DRGuideData& guideData,
                                            const DRGuideStepData& guideStepData) {
  auto data = ReferencePool::Acquire<GuideFormData>();
  data->GuideData = &guideData;
  data->GuideStepData = &guideStepData;
  return data;
}

void GuideForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(mClickBtn);
  FIELD(spotlight);
  FIELD(tip);
  HANDLER(OnClickAction);
}

void GuideForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  EventSystemComponent::Instance()->SetActive(true);
  const auto* data = userData.As<GuideFormData>();
  if (data == nullptr) return CloseForm(false);
  // A form that opens is the last chance of a missing target.
  GameEntry::Event().Subscribe<OpenUIFormSuccessEventArgs>(&GetUIForm(), [this](const auto& opened) {
    // Matters only while something is missing, and not for this form's own opening. The new form
    // may hold the target, so one more search decides between going on and ending the guide.
    if (!CheckForceQuit || opened.SerialId == GetUIForm().SerialId()) return;
    Search();
    if (CheckForceQuit) ForceEnd();
  });
  HideOtherUIForms();
  DoGuide(*data->GuideData, *data->GuideStepData);
}

// Gives the camera back to the player however the form closes, even in the middle of a step.
void GuideForm::OnClose() {
  ClearStep();
  CameraActionMgr::Instance()->CanInput = true;
  UGuiForm::OnClose();
}

void GuideForm::HideOtherUIForms() {
  UIComponent& ui = GameEntry::UI();
  ui.CloseAllLoadingUIForms();
  GameEntry::DataNode().SetData(Constant::DataNode::IsSwitchingSportVenue, false);
  for (const Ref<UIForm>& form : ui.GetUIGroup("Gaming")->GetAllUIForms()) {
    if (form && form->LogicAs<HUDForm>() == nullptr) ui.CloseUIForm(*form);
  }
}

void GuideForm::DoGuide(const DRGuideData& guideData, const DRGuideStepData& guideStepData) {
  // Must run before the new rows are stored and the target is replaced, as it still has to release
  // the old target.
  ClearStep();
  _guideData = &guideData;
  _guideStepData = &guideStepData;
  if (guideData.Id == Guides::kFirstCustomer && HUDForm::IsShown()) HUDForm::Instance()->SetVisible(false);
  tip->Hide();
  Log::Info("guide(Log) go to find parent：{0} child：{1}", guideStepData.ParentTransName,
            guideStepData.TargetTransName);
  Search();
}

GuideActionType GuideForm::Kind() const { return static_cast<GuideActionType>(_guideStepData->ActionType); }

// Looks once, and sets a timer for another look if anything is missing. CheckForceQuit means that
// something is missing; while it is set, OnUpdate counts down the patience, so the retries do not
// go on for ever.
void GuideForm::Search() {
  const DRGuideStepData& step = *_guideStepData;
  CancelTimer(kRetryTimer);
  _curTarget = HasTarget(step) ? FindTarget(step) : nullptr;
  // Other guides may have low step ids too, and must not wait for a customer, so the guide's id is
  // checked as well.
  const bool needs_customer = _guideData->Id == Guides::kFirstCustomer && step.Id <= kLastCustomerStep;
  CheckForceQuit = (HasTarget(step) && !_curTarget) || (needs_customer && !CustomerOf(step));
  if (CheckForceQuit) return StartTimer(kRetryTimer, kRetrySeconds, [this] { Search(); });
  Log::Info("guide(Log) find parent：{0} child：{1}", step.ParentTransName, step.TargetTransName);
  Present();
}

void GuideForm::Present() {
  const DRGuideStepData& step = *_guideStepData;
  // The time spent on searching must not shorten the time for the tap.
  futile_seconds_ = 0;
  // OnClickAction turned it off in the step before.
  mClickBtn->SetInteractable(true);
  // It would lie over the hole of a step that wants its target tapped.
  mClickBtn->GetObject().SetActive(Kind() == GuideActionType::ClickAnyWay ||
                                   (Kind() != GuideActionType::ClickTarget && !step.TipKey.empty()));
  if (_curTarget) ShowTarget();
  if (!step.TipKey.empty()) ShowTip();
  if (step.SoundId > 0) PlaySound(step.SoundId);
  if (Kind() == GuideActionType::ClickTarget) BindTarget();
  // Such a step ends by its condition, whether or not the player has tapped the tip away.
  if (Kind() == GuideActionType::WaitFoNext)
    RepeatTimer(kWaitTimer, 0, kWaitSeconds, [this] { CheckWaitActionFinished(); });
}

void GuideForm::ShowTarget() {
  const DRGuideStepData& step = *_guideStepData;
  CameraActionMgr& camera = *CameraActionMgr::Instance();
  // Following wins when a step asks for both.
  if (step.NeedFollowTarget) {
    camera.CameraFollowTarget(_curTarget, step.FollowCameraDist);
  } else if (step.NeedFocus) {
    camera.FocusCameraOnTarget(BoxCollider::CenterOf(*_curTarget));
  }
  if (!EntityExtension::HasRow(step.FollowEffectId)) return;
  // The id is kept so that ClearStep can remove the effect again.
  _followEntitySerialId = EntityExtension::ShowEntity<FollowEffectEntityLogic>(
      step.FollowEffectId, FollowEffectEntityLogicData::Create(*_curTarget));
}

void GuideForm::ShowTip() {
  const Ref<Customer> customer = CustomerOf(*_guideStepData);
  // A waiting step asks for a tap only if there is a customer, because that tap sets the customer
  // walking again; otherwise its condition alone ends it.
  const bool wants_tap = Kind() == GuideActionType::ClickAnyWay || Kind() == GuideActionType::AutoNext ||
                         (Kind() == GuideActionType::WaitFoNext && customer);
  tip->Show(_guideStepData->TipKey, wants_tap);
  if (customer) customer->PauseGuideCustomer();
}

// Counts taps on the target without replacing what they do. A control on a form is heard through
// its click signal, and an object in the scene through its eventer's extra action.
void GuideForm::BindTarget() {
  const auto count = [this] { OnTargetClicked(); };
  Signal<>* click = _curTarget && _guideStepData->IsUI ? ClickOf(*_curTarget) : nullptr;
  auto* eventer = _curTarget && !_guideStepData->IsUI ? _curTarget->Get<BaseClickEventer>() : nullptr;
  if (click != nullptr) click->Subscribe(this, count);
  if (eventer != nullptr) eventer->ExtraClickAction = count;
  _needClickCount = 0;
  // From here OnUpdate follows the target, and ClearButtonAction knows that there is something to
  // undo.
  awaits_target_taps_ = true;
  if (click != nullptr || eventer != nullptr) return UpdateBtnRect();
  Log::Error("not found button , check datatables！ Id :{0}, StepId:{1}", _guideData->Id, _guideStepData->Id);
  ForceEnd();
}

// Works only while something is missing or a tap on the target is awaited. A target that vanishes
// ends the guide at once; otherwise it ends after 4 seconds in which the step could not go on.
void GuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!CheckForceQuit && !awaits_target_taps_) return;
  if (awaits_target_taps_) {
    if (!_curTarget || !_curTarget->IsActive()) return ForceEnd();
    UpdateBtnRect();
  }
  // Counts only while input is on, as the player can do nothing in the meantime. UpdateBtnRect has
  // just set the sum back to 0 if the target could be pressed, so only an unbroken stretch reaches
  // the limit.
  if (EventSystem::IsInputOn()) futile_seconds_ += realElapseSeconds;
  if (futile_seconds_ < kPatienceSeconds) return;
  Log::Info("guide(Log) dont find parent：{0} child：{1}", _guideStepData->ParentTransName,
            _guideStepData->TargetTransName);
  ForceEnd();
}

// Moves the hole over the target each frame, since either may move. A control on a form gives its
// own centre and size; an object in the scene gives its collider's centre, projected to the
// screen, and a hole of fixed size.
void GuideForm::UpdateBtnRect() {
  const CameraActionMgr& camera = *CameraActionMgr::Instance();
  const RectTransform* rect = _guideStepData->IsUI ? RectTransform::Of(_curTarget.Get()) : nullptr;
  const Vec2 center = rect != nullptr
                          ? rect->WorldRect().Center()
                          : Vec2(camera.Camera().WorldToScreenPoint(BoxCollider::CenterOf(*_curTarget)));
  spotlight->UpdateMask(center, rect != nullptr ? rect->Size() : Constant::Game::HoleRect);

  // While the camera travels the sheets refuse to close, yet the tap on their button would count.
  const auto* form = _curTarget->GetInParent<UGuiForm>();
  const bool is_travelling = !_guideStepData->NeedFollowTarget && (camera.IsFocus() || camera.IsMove());
  if (rect != nullptr) tip->KeepClearOf(center);
  // Once the first tap has counted the hole stays open, so a step with several taps is not broken
  // off halfway. A shut hole returns before the patience is renewed, so a form that stays unready
  // ends the guide in the end.
  if (_needClickCount == 0 && (is_travelling || (form != nullptr && !form->IsFormShow())))
    return spotlight->Shut();
  spotlight->Open(_guideStepData->Finger, rect != nullptr);
  if (IsTargetPressableAt(center)) futile_seconds_ = 0;
}

// All must hold: the point is in the safe area, the control takes input, and a press there would
// hit the target itself and nothing above it. A target without a Selectable passes the second
// test.
bool GuideForm::IsTargetPressableAt(Vec2 screen_point) const {
  const auto* control = _curTarget->Get<Selectable>();
  return Screen::SafeArea().Contains(screen_point) && (control == nullptr || control->IsInteractable()) &&
         EventSystem::PressTargetAt(screen_point) == _curTarget.Get();
}

// The hand belongs to the spotlight while a tap on the target is awaited, and to the tip in other
// steps.
std::optional<Vec2> GuideForm::HandPoint() const {
  return awaits_target_taps_ ? spotlight->HandPoint() : tip->HandPoint();
}

void GuideForm::OnTargetClicked() {
  // With a ClickCount of 3 the first two taps return here; with 1 or less the first tap is enough.
  if (++_needClickCount < _guideStepData->ClickCount) return;
  // Whatever the tap brings about is there to be seen, and may well take the target away.
  ClearButtonAction();
  spotlight->CloseMask();
  tip->Dismiss();
  // The step's delay leaves time to see the effect before the next step covers it.
  CompleteAfterDelay();
}

// The first tap during typing only completes the text, and the next one acts. What follows depends
// on the kind: AutoNext goes on after its delay, ClickAnyWay at once, and a waiting step stays
// until its condition holds.
void GuideForm::OnClickAction() {
  if (tip->IsTyping()) return tip->FinishTyping();
  tip->Dismiss();
  // Keeps further taps from starting the delay again.
  mClickBtn->SetInteractable(false);
  if (const Ref<Customer> customer = CustomerOf(*_guideStepData)) customer->ResumeGuideCustomer();
  if (Kind() == GuideActionType::AutoNext) CompleteAfterDelay();
  if (Kind() == GuideActionType::ClickAnyWay) DoNextGuideStep();
}

void GuideForm::CheckWaitActionFinished() {
  if (GameEntry::GuideMgr().CheckWaitActionFinished(_guideStepData->EndCondition)) DoNextGuideStep();
}

void GuideForm::CompleteAfterDelay() {
  // Restarting leaves one timer pending, so a step is completed once.
  RestartTimer(kStepTimer, _guideStepData->Delay, [this] { DoNextGuideStep(); });
}

void GuideForm::DoNextGuideStep() {
  // Has to come before the timer below is started, because it cancels that timer too.
  ClearStep();
  // CompleteStep tells whether the guide goes on; if not, no further step is asked for here.
  if (GameEntry::GuideMgr().CompleteStep())
    StartTimer(kNextStepTimer, kBetweenStepsSeconds, [] { GameEntry::GuideMgr().ShowNextStep(); });
}

void GuideForm::ForceEnd() {
  // Leaves nothing missing and no tap awaited, so OnUpdate stays idle even if the form remains
  // open for a while.
  ClearStep();
  GameEntry::GuideMgr().ForceEnd();
}

void GuideForm::ClearButtonAction() {
  // The flag is taken down at once, so a second call does nothing. A target that is gone took its
  // bindings with it.
  if (!std::exchange(awaits_target_taps_, false) || !_curTarget) return;
  if (Signal<>* click = ClickOf(*_curTarget)) click->Unsubscribe(this);
  if (auto* eventer = _curTarget->Get<BaseClickEventer>()) eventer->ExtraClickAction = nullptr;
}

// Can be called at any time, also twice in a row or before the first step, so it does not read the
// step's row.
void GuideForm::ClearStep() {
  for (const std::string_view timer : {kRetryTimer, kWaitTimer, kStepTimer, kNextStepTimer})
    CancelTimer(timer);
  // Needs _curTarget, which is dropped further down.
  ClearButtonAction();
  // Taking the id out keeps a later call from hiding the same effect again.
  EntityExtension::HideOrDropEntity(std::exchange(_followEntitySerialId, std::nullopt));
  // Taken from the manager and not through CustomerOf, which needs a step; whoever was paused
  // walks on, whatever ended the step.
  if (const Ref<Customer> customer = GameEntry::GuideMgr().GuideCustomer) customer->ResumeGuideCustomer();
  CameraActionMgr::Instance()->StopCameraFollow();
  spotlight->CloseMask();
  tip->Dismiss();
  mClickBtn->GetObject().SetActive(false);
  _curTarget = nullptr;
  CheckForceQuit = false;
  futile_seconds_ = 0;
}

}  // namespace fh
