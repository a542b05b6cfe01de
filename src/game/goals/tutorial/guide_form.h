// Shows one tutorial step over the running game: it finds the step's target, points at it, and waits for the
// taps or the event that end the step. It stays open from the first step of a guide to the last, and lets no
// other press through. A step whose target stays missing, covered or disabled ends its guide, so nobody is
// ever stuck.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "game/presentation/forms/ugui_form.h"

namespace fh {

class Button;
class GuideSpotlight;
class GuideTip;
struct DRGuideData;
struct DRGuideStepData;
enum class GuideActionType;

struct GuideFormData : Reference {
  const DRGuideData* GuideData = nullptr;
  const DRGuideStepData* GuideStepData = nullptr;

  static Pooled<GuideFormData> Create(const DRGuideData& guideData, const DRGuideStepData& guideStepData);
};

class GuideForm : public UGuiForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

  void DoGuide(const DRGuideData& guideData, const DRGuideStepData& guideStepData);
  // Closes what is loading, and all that shares the main screen's group.
  void HideOtherUIForms();

  // Where the player is asked to tap, in screen pixels; none while there is only something to watch.
  std::optional<Vec2> HandPoint() const;

 private:
  GuideActionType Kind() const;
  void Search();
  void Present();
  void BindTarget();
  void ShowTarget();
  void ShowTip();
  void UpdateBtnRect();
  bool IsTargetPressableAt(Vec2 screen_point) const;
  void OnClickAction();
  void OnTargetClicked();
  void CheckWaitActionFinished();
  void CompleteAfterDelay();
  void DoNextGuideStep();
  void ForceEnd();
  void ClearButtonAction();
  void ClearStep();

  Ref<Button> mClickBtn;
  Ref<GuideSpotlight> spotlight;
  Ref<GuideTip> tip;

  const DRGuideData* _guideData = nullptr;
  const DRGuideStepData* _guideStepData = nullptr;
  Ref<Object> _curTarget;
  std::optional<int> _followEntitySerialId;
  int _needClickCount = 0;
  // The last search for the target failed.
  bool CheckForceQuit = false;
  bool awaits_target_taps_ = false;
  // How long the target has been missing or out of reach.
  float futile_seconds_ = 0;
};

}  // namespace fh
