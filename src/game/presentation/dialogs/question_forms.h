// The dialogs that ask the player something and wait for the answer.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class Text;

// Opened with a SureFormData; without one it closes at once. The back key closes it without an answer.
class SureForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClickOK();
  void OnClickCanel();
  void Answer(Action action);

  Ref<Text> title;
  Ref<Text> content;
  // Each is a child of its button.
  Ref<Text> ok;
  Ref<Text> cancel;

  Action _action;
  Action _actionCancle;
};

class QuitForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnClickQuitGame();
  void NoQuit() { CloseForm(true); }

  Ref<Button> quitBtn;
  Ref<Button> noBtn;
};

// Asks for a rating on the store page.
class FiveStarsPanel final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnClickGood();
  void OnClickCancel() { CloseForm(true); }
};

}  // namespace fh
