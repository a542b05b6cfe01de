// Asks the host to remind the player while the game is in the background. Nothing is scheduled while it is in
// the foreground, and each pause replaces the whole set.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class NotificationMgrComponent : public FrameworkComponent {
 public:
  void OnCreate() override;
  void OnAppPause(bool is_paused) override { RefreshNotification(is_paused); }

  void RefreshNotification(bool paused);
};

}  // namespace fh
