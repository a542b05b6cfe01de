// The tutorial, as the rest of the game sees it: whether a step is on screen, and the signs of progress that
// its steps wait for. The saved ones of those are in GuideSetting.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class Customer;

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

  // No further step starts in this run.
  void Stop() { CancelTimer(kCheckTimer); }

 private:
  static constexpr char kCheckTimer[] = "LoopCheckGuide";
};

}  // namespace fh
