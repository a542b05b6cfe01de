// The developer panel, for taking footage and for testing: it hides the other forms, frees the camera, and
// gives what would take hours to earn. What it does to the camera stays after it has closed.
#pragma once

#include "game/presentation/forms/ugui_form.h"
#include "game/sports/sport_enum.h"

namespace fh {

class CanvasGroup;
class Dropdown;
class Slider;
class Text;

// Beside a button: makes it open the panel. Unless the game runs for a developer, it removes its object.
class SucaiBtn final : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
};

class SucaiForm final : public UGuiForm {
 public:
  static bool IsShow();
  // Open with its controls hidden, so that the camera takes input although the main screen is not in front.
  static bool IsTestSucai();

  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose() override;

 private:
  struct CameraInfo {
    Vec3 pos{};
    float dis = 0;
    Vec3 rot{};
  };

  void OnClickClose() { CloseForm(true); }
  void ShowOrCloseUI();
  void RefreshUI();
  void SetOtherFormsAlpha(float alpha) const;

  void RecordEndCameraView();
  void StartMoveCamera();
  void OnCameraSpeedChange(float share);
  void OnCameraViewChange(float view);
  void OpenLargeSightDistance();

  void AddGold();
  void AddDiamond();
  void ChangeLanguage();
  void GiveFamous();
  void OnClickUpgradeGym();

  Ref<CanvasGroup> canvasGroup;
  Ref<Slider> cameraSpeedSlider;
  Ref<Slider> cameraViewXSlider;
  Ref<Text> viewXText;
  // The ten sports, in the order of their numbers.
  Ref<Dropdown> dp;

  bool _isShowUI = true;
  CameraInfo _endCameraInfo;
  SportEnum currentSprotType = SportEnum::None;
};

}  // namespace fh
