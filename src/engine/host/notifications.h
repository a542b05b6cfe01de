// The scheduler of local notifications. Showing them is the host's business: each change is one call to it.
#pragma once

#include <span>
#include <string>

namespace fh {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  std::string body;
  // On the wall clock (see Time::WallClock).
  double deliveryTime = 0;
  // 0 for one that comes once.
  double repeatSeconds = 0;
};

class Notifications {
 public:
  // The one channel on which all of them go out.
  static void Initialize(const NotificationChannel& channel);
  static void Schedule(Notification notification);
  static void CancelAll();
  // Those scheduled in this run and not cancelled since.
  static std::span<const Notification> Pending();
};

}  // namespace fh
