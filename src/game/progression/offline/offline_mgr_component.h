// The venue keeps earning while the player is away. This measures that time, prices it and offers it; an
// absence is paid once, and a clock that was set back pays nothing.
#pragma once

#include <optional>

#include "framework/framework_component.h"

namespace fh {

// Gold and seconds as the player stands, and as they would be with the offline manager.
struct OfflineProfitData {
  double OfflineProfit = 0;
  double VipOfflineProfit = 0;
  double OfflineTime = 0;
  double VipOfflineTime = 0;
};

class OfflineMgrComponent : public FrameworkComponent {
 public:
  static constexpr double kShortestAbsenceSeconds = 300;
  // The longest absence that pays, before cards: without and with the offline manager.
  static constexpr float kLimitSeconds = 2 * 3600;
  static constexpr float kVipLimitSeconds = 10 * 3600;

  // At the start of play: puts customers at the sports, as if the venue had never closed.
  void InitSportCustomer() const;

  // The seconds that pay: 0 for a short absence, and never more than the limit.
  double GetOfflineProfitTime(bool is_vip) const;
  float GetLimitSeconds(bool is_vip) const;
  bool IsProfitDue() const;
  // None when nothing is due.
  std::optional<OfflineProfitData> GetData() const;
  // Credits the gold, flying from `position`, ends the absence and saves.
  void Collect(double gold, Vec3 position);

  // Opens the offline-profit form if something is due, and gives its serial id.
  std::optional<int> ShowProfit();
  // That form is open or loading.
  bool IsShowForm() const;
  // The absence has still to be paid, so its start must not be moved on.
  bool IsProfitWaiting() const;

 private:
  std::optional<int> uiFormSerialId;
};

}  // namespace fh
