// The dialogs that only tell the player something. All but the speech bubble close by themselves.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class Text;
struct TalkFormData;

// Closes after a time, counted anew at every opening.
class TimedForm : public UGuiForm {
 public:
  void OnClose() override;

 protected:
  void CloseAfter(double seconds, bool showAudio);
};

// Shows a TipFormData for three seconds, or until the screen is tapped.
class TipForm final : public TimedForm {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnOpen(const UserData& userData) override;

 private:
  void OnClickBg() { CloseForm(true); }

  Ref<Button> _bg;
  Ref<Text> _text;
};

// Shows a TiaoFuFormData on a banner for three seconds, and takes no presses. A form that opens after it
// has the screen: the banner leaves at once rather than lie over its title.
class TiaoFuForm final : public TimedForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  Ref<Text> text;
};

// Covers the screen for the time of its WaitingFormData, or else for five seconds.
class WaitingForm final : public TimedForm {
 public:
  void OnOpen(const UserData& userData) override;
};

// Shows a TalkFormData in a speech bubble until it is tapped.
class TalkForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  void OnClick();

  Ref<Text> text;
  // Null while closed.
  const TalkFormData* _formData = nullptr;
};

}  // namespace fh
