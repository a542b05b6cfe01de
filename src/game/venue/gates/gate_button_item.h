// One gate's row in the gate form. Its button follows the wallet every frame, and its waiting count the line
// every second.
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/ui/sprite.h"

namespace fh {

class GateForm;
class Image;
class Text;
class UConsecutiveButtonText;

// A rate of customers, to one decimal.
std::string PerMinuteText(float customers);

class GateButtonItem final : public Component {
 public:
  // As a gate to upgrade or to install, whichever it is.
  void Show(int gateId);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  void UpdateUpgradeShow();
  void UpdateInstallShow();
  void UpdateWaiting();
  void UpdateButton();
  void OnClickBtn();

  Ref<GateForm> m_GateForm;
  Ref<UConsecutiveButtonText> m_BtnText;
  Ref<Text> m_BtnTypeText;
  Ref<Text> m_IndexText;
  Ref<Text> m_LvText;
  Ref<Text> m_VolumeText;
  Ref<Text> m_Introduce;
  // Says how many sports the gate needs.
  Ref<Text> m_UnlockInstallText;
  Ref<Object> m_WaitBlock;
  Ref<Text> m_WaiteNumText;
  Ref<Image> m_WaitImg;
  Sprite m_BusySprite;
  Sprite m_RelaxSprite;

  int GateID = 0;
  bool isUpgrade = true;
  float time = 0;
};

}  // namespace fh
