/*
 * Shows short messages, each form reading its own data type from the user data it is opened with.
 * The timed forms start one named timer at opening, and TimedForm::OnClose cancels it however the
 * form closes. TalkForm has no timer; it keeps a pointer to its data from opening to closing,
 * because the callback in it runs at the close.
 */
#include "game/presentation/dialogs/message_forms.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "framework/forms/ui_component.h"
#include "framework/forms/ui_group.h"
#include "game/foundation/registry/game_entry.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/widgets/labels.h"

namespace fh {
namespace {

constexpr std::string_view kCloseTimer = "CloseSelf";
constexpr double kMessageSeconds = 3;
constexpr double kDefaultWaitSeconds = 5;
// The groups of the dialogs, the sheets and the tutorial's coach.
constexpr std::array<std::string_view, 3> kFormsOverBanners = {"Gaming", "Pop", "Guide"};

}  // namespace

void TimedForm::CloseAfter(double seconds, bool showAudio) {
  RestartTimer(kCloseTimer, seconds, [this, showAudio] { CloseForm(showAudio); });
}

// The form may close before its time is up, by a tap or because another form covers it. The
// pending timer goes with it, so it cannot ask for a second close later.
void TimedForm::OnClose() {
  CancelTimer(kCloseTimer);
  UGuiForm::OnClose();
}

void TipForm::Describe(Fields& fields) {
  TimedForm::Describe(fields);
  FIELD(_bg);
  FIELD(_text);
}

void TipForm::OnCreate() {
  _bg->Clicked().Subscribe(this, [this] { OnClickBg(); });
}

void TipForm::OnOpen(const UserData& userData) {
  TimedForm::OnOpen(userData);
  const auto* data = userData.As<TipFormData>();
  if (data == nullptr) return CloseForm(false);
  SetText(_text, data->TipContent);
  CloseAfter(kMessageSeconds, true);
}

void TiaoFuForm::Describe(Fields& fields) {
  TimedForm::Describe(fields);
  FIELD(text);
}

void TiaoFuForm::OnOpen(const UserData& userData) {
  TimedForm::OnOpen(userData);
  const auto* data = userData.As<TiaoFuFormData>();
  if (data == nullptr) return CloseForm(false);
  SetText(text, data->Content);
  CloseAfter(kMessageSeconds, false);
}

// Looks at each update for a loaded form with a higher serial id in one of the listed groups. A
// banner with id 12 stays over a dialog with id 9, but leaves for a form 13 in "Pop"; a form 13 in
// a group that is not listed leaves it alone.
void TiaoFuForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  TimedForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!IsFormShow()) return;
  const int own = GetUIForm().SerialId();
  const bool is_covered =
      std::ranges::any_of(GameEntry::UI().GetAllLoadedUIForms(), [own](const Ref<UIForm>& form) {
        return form->SerialId() > own && std::ranges::count(kFormsOverBanners, form->Group().Name()) > 0;
      });
  if (is_covered) CloseForm(false);
}

void WaitingForm::OnOpen(const UserData& userData) {
  TimedForm::OnOpen(userData);
  const auto* data = userData.As<WaitingFormData>();
  // Only missing data gives the default of five seconds. Data with a Time of 0 asks for no wait at
  // all.
  CloseAfter(data != nullptr ? data->Time : kDefaultWaitSeconds, false);
}

void TalkForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(text);
  HANDLER(OnClick);
}

void TalkForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  // A bare pointer that owns nothing. OnClose still needs it for the callback, and clears it.
  _formData = userData.As<TalkFormData>();
  if (_formData == nullptr) return CloseForm(false);
  SetText(text, _formData->Content);
}

void TalkForm::OnClose() {
  // Taken out before the callback runs, so that a callback which closes this form again finds null
  // and is not run twice.
  const TalkFormData* data = std::exchange(_formData, nullptr);
  if (data != nullptr && data->Callback) Guarded(this, data->Callback);
  UGuiForm::OnClose();
}

void TalkForm::OnClick() {
  Log::Info("Click Talk Form!!!!");
  CloseForm(true);
}

}  // namespace fh
