// The current main task on the main screen, for as long as the chain lasts. A tap leads to where the task is
// done, or to its reward; during the first few tasks a hand invites that tap.
#pragma once

#include "engine/tweens/tween.h"
#include "game/mainscreen/hud/hud_part.h"

namespace fh {

class Slider;
class Text;

class HUDMainTaskBtn : public HUDPart {
 public:
  void Describe(Fields& fields) override;
  void OnScreenOpen() override;
  void Update() override;

  void UpdateMainTaskFinger();
  // Puts the hand away for a while; it does not come back while a tutorial step is on screen.
  void HideTaskFinger();
  bool TaskFingerActive() const { return finger->IsActiveSelf(); }

 private:
  void OnProgress();
  void UpdateTaskProgressUI();
  void PlayMainPanelAnimation();
  void BtnTaskPanel();

  Ref<Object> m_MainTaskNode;
  Ref<Text> description;
  Ref<Slider> progressBar;
  Ref<Text> progressText;
  Ref<Text> rewardText;
  Ref<Object> goldIcon;
  Ref<Object> diamondIcon;
  Ref<Object> claimCall;
  Ref<Object> reachedLook;
  Ref<Object> finger;

  float fingerTime = 0;  // until the hand may come back
  // While it runs, the button still shows the task that was claimed.
  Tween shrinking_;
};

}  // namespace fh
