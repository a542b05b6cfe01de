// The settings, and the introduction that they lead to.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Image;

// Switches all sound on and off. It covers the venue, and saves the game when the player closes it.
class SettingForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;
  void CloseForm(bool showAudio) override;

 private:
  void OnClickAudioBtn();
  void OnClickCloseBtn() { CloseForm(true); }
  void OnClickIntroduceBtn();
  void ShowSwitch();

  Ref<Image> audioImg;
};

class SettingIntroduceForm final : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnClickClose() { CloseForm(true); }
  void OnCliclContact();
};

}  // namespace fh
