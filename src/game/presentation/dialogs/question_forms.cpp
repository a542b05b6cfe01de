/*
 * Puts a question to the player and turns the button pressed into an action. SureForm runs one of
 * two callbacks from its data, QuitForm quits the application or closes, and FiveStarsPanel opens
 * the store link or closes. SureForm copies its callbacks at opening and drops them at closing, so
 * a close that comes from neither button runs none.
 */
#include "game/presentation/dialogs/question_forms.h"

#include "engine/host/application.h"
#include "engine/host/links.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/sounds/sound_extensions.h"
#include "game/presentation/dialogs/dialog_data.h"
#include "game/presentation/widgets/labels.h"

namespace fh {
namespace {

// The parent of the label is the button, so an empty text hides the whole button. It is set both
// ways, so a button hidden at one opening is back at the next that has a text for it.
void ShowButton(const Ref<Text>& label, const std::string& text) {
  SetText(label, text);
  label->GetObject().Parent()->SetActive(!text.empty());
}

}  // namespace

void SureForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(title);
  FIELD(content);
  FIELD(ok);
  FIELD(cancel);
  HANDLER(OnClickOK);
  HANDLER(OnClickCanel);
}

void SureForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto* data = userData.As<SureFormData>();
  if (data == nullptr) return CloseForm(false);
  SetText(title, data->Title);
  SetText(content, data->Content);
  ShowButton(ok, data->OK);
  ShowButton(cancel, data->Cancel);
  _action = data->Callback;
  _actionCancle = data->CallbackCancle;
}

void SureForm::OnClose() {
  _action = _actionCancle = nullptr;
  UGuiForm::OnClose();
}

void SureForm::OnClickOK() { Answer(_action); }

void SureForm::OnClickCanel() {
  // Answer closes without the closing sound, so the click is played here.
  PlaySound(SoundId::Click);
  Answer(_actionCancle);
}

// The action is a copy, since it may itself close the form.
void SureForm::Answer(Action action) {
  // An empty action is a valid answer. The action runs while the form is still open, and the close
  // below follows in either case.
  if (action) Guarded(this, action);
  CloseForm(false);
}

void QuitForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  FIELD(quitBtn);
  FIELD(noBtn);
}

void QuitForm::OnCreate() {
  quitBtn->Clicked().Subscribe(this, [this] { OnClickQuitGame(); });
  noBtn->Clicked().Subscribe(this, [this] { NoQuit(); });
}

void QuitForm::OnClickQuitGame() { Application::Quit(); }

void FiveStarsPanel::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  HANDLER(OnClickGood);
  HANDLER(OnClickCancel);
}

void FiveStarsPanel::OnClickGood() {
  CloseForm(true);
  Links::Open("store");
}

}  // namespace fh
