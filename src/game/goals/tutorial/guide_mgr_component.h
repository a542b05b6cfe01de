// The tutorial's engine. It keeps the saved cursor, starts the first unfinished guide whose condition holds,
// and hands its steps to the GuideForm one by one. Other features ask it whether a step is on screen, and
// give it the signs of progress that steps wait for; the saved ones of those are in GuideSetting.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/framework_component.h"

namespace fh {

class Customer;
class GuideForm;
struct DRGuideData;
struct DRGuideStepData;

// The guides that code knows by their number.
namespace Guides {
inline constexpr int kFirstCustomer = 1;
inline constexpr int kLockers = 3;
inline constexpr int kEndsAtArchery = 4;
inline constexpr int kStarterPack = 5;
inline constexpr int kClearsScreen = 6;
inline constexpr int kFreeBox = 8;
inline constexpr int kDoubleIncome = 9;
}  // namespace Guides

class GuideMgrComponent : public FrameworkComponent {
 public:
  // A step is on screen: pop-ups, visitors and hints hold back.
  bool IsGuiding = false;
  // That step stops new customers from coming.
  bool NeedPauseGame = false;
  // The scripted first customer, while shown.
  Ref<Customer> GuideCustomer;
  // The shop has revealed the cards of a box.
  bool BoxIsFinished = false;
  // The show of a rebirth has ended.
  bool guideReborn = false;

  bool IsGamePaused() const { return IsGuiding && NeedPauseGame; }

  void RegisterFunc();
  // Settles a guide that the last run left halfway, then looks for one to start ten times a second.
  void StartCheckGuide();
  // No further step starts in this run.
  void Stop() { CancelTimer(kCheckTimer); }

  bool CheckCanGuide(int conditionKey, double conditionValue) const;
  // 0 for an unknown key.
  double GetConditionValue(int conditionKey) const;
  // Never true for an unknown id.
  bool CheckWaitActionFinished(int waitActionId) const;

  // The step on screen is over. True when another is left for ShowNextStep(); after the last, the form
  // closes.
  bool CompleteStep();
  void ShowNextStep();
  // The step on screen cannot be done: its guide ends, and counts as finished.
  void ForceEnd();
  // Null while it is not open.
  GuideForm* Form() const;

 private:
  using GuideAction = std::function<double()>;
  using GuideWaitAction = std::function<bool()>;

  static constexpr char kCheckTimer[] = "LoopCheckGuide";

  void LoopCheckGuide();
  void CheckGuide();
  // Null when no guide is due.
  const DRGuideData* ChooseGuide();
  void DoGuide(const DRGuideData& guide, const DRGuideStepData& step);
  void CheckGuideOthers();
  void StopGuiding();
  void FinishGuide();

  std::map<int, GuideAction> _conditionDict;
  std::map<int, GuideWaitAction> _waitDict;
  std::optional<int> _guideForm;
  // A step was put off while a form loaded, and is due even if the main screen is hidden.
  bool _needForceCheck = false;
  // The unfinished guides, in the table's order.
  std::vector<int> needCheckGuideIds;
  bool isDelayFinish = true;
};

}  // namespace fh
