// The rules around advertisements: what a watched video counts for, when an interstitial may show, and the
// double income that videos buy.
#pragma once

#include <optional>
#include <string>

#include "framework/framework_component.h"

namespace fh {

class ADMgrComponent : public FrameworkComponent {
 public:
  static constexpr int kGrantsPerDay = 6;

  // The main screen may point at the double-income button.
  bool NeedShowTip = true;

  void Describe(Fields& fields) override;

  bool IsDoubleAdTime() const;
  // Today's grants are used up.
  bool IsNextCdTime() const;
  // What one grant adds, the most that can be banked, and what is left.
  double GrantSeconds() const;
  double LimitSeconds() const;
  double LeftSeconds() const;
  // One grant of double income. The last one of a day locks them until midnight.
  void AddADCount();
  // Starts the next day's grants if the lock has run out.
  void RenewGrants();

  // Counts a video watched to its end, and reports the milestones that it reaches.
  void AdjustAd();
  // Counts a video for the seven-day activity while that is open. Placements that pay without a video call
  // it.
  void CountForSevenActivity();
  // Every third call opens the remove-ads offer, unless that call forbids it.
  void RecordWatchAD(bool force_hide);

  // From now on, every form that closes offers an interstitial.
  void InitInterTime();
  void ShowInter();

 private:
  // None when one may show; else why not, for the log, or empty once the log has had the count of forms.
  std::optional<std::string> InterRefusal();

  bool IsLog = false;  // logs why an interstitial is not shown
  double loginTime = 0;
  bool isInit = false;
  bool canShowInter = false;
  int _watchCount = 0;
};

}  // namespace fh
