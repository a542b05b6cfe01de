// Times the investor's visits and works out what he offers. The next visit is timed from the end of this one,
// and none begins during a tutorial.
#pragma once

#include <optional>

#include "framework/framework_component.h"

namespace fh {

class InvestorMgrComponent : public FrameworkComponent {
 public:
  void StartBorn();
  // Sends the investor away, if one is here, and times the next.
  void InvestorGoOut();
  // Seconds between two visits.
  static int GetBronTime();

  // Some minutes of profit, drawn anew each time and scaled by how many offers were taken today.
  static double RollOffer();
  // Pays it with the card's bonus on top, and counts it.
  static void TakeOffer(double offer, Vec3 position);

 private:
  void CreateInvestor();

  std::optional<int> m_InvestorEntitySerialId;
};

}  // namespace fh
