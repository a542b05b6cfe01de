// The locker form: the room's level, how full it is, and the button that buys the next level.
#pragma once

#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Slider;
class Text;
class UButton;
class UpgradeButton;

class LockerForm final : public UGuiForm {
 public:
  // Of the form while it is open.
  static std::optional<int> SerialId();

  void Describe(Fields& fields) override;
  void OnInit() override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  // Refused while the camera is moving.
  void CloseForm(bool showAudio) override;

 private:
  void UpdateShow();
  void UpdateUsed();
  void OnClickUpgradeButton();

  Ref<UButton> m_CloseBtn;
  Ref<UpgradeButton> m_UpgradeBtn;
  Ref<Slider> m_LvSlider;
  Ref<Text> m_LvText;
  // The lockers in use, of all.
  Ref<Text> m_EmptyNumText;

  float time = 0;
};

}  // namespace fh
