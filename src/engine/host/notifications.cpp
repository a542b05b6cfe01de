/*
 * Forwards each change to the host and keeps its own list of what was scheduled. Initialize has to
 * come before Schedule, which sends the stored channel id with every notification.
 */
#include "engine/host/notifications.h"

#include <fmt/core.h>

#include <vector>

#include "engine/core/run_state.h"
#include "engine/host/host.h"
#include "engine/time/wall_clock.h"

namespace fh {
namespace {

struct Scheduler {
  std::string channel;
  std::vector<Notification> pending;
};

RunState<Scheduler> scheduler;

}  // namespace

void Notifications::Initialize(const NotificationChannel& channel) {
  scheduler->channel = channel.id;
  Host::Call("CreateNotificationChannel", {channel.id, channel.name, channel.description});
}

void Notifications::Schedule(Notification notification) {
  Host::Call("ScheduleNotification",
             {scheduler->channel, notification.body, FormatWallClock(notification.deliveryTime),
              fmt::format("{}", notification.repeatSeconds)});
  // Moved only after the call above has read the body. The entry stays past its delivery time,
  // until CancelAll.
  scheduler->pending.push_back(std::move(notification));
}

void Notifications::CancelAll() {
  scheduler->pending.clear();
  Host::Call("CancelAllNotifications");
}

// The view holds only until the next Schedule or CancelAll.
std::span<const Notification> Notifications::Pending() { return scheduler->pending; }

}  // namespace fh
