// What the main loop needs of the operating system, apart from a window.
#pragma once

#include <string>

namespace fh {

class System {
 public:
  // From here on SIGINT, SIGTERM and SIGHUP only ask the program to end.
  static void CatchStopSignals();
  static bool WasStopSignalled();

  static void OpenInBrowser(const std::string& address);

  // For a game started from a desktop's menu, which has no terminal to read: shows the message in a box of
  // its own and waits for the player to close it, where there is a display to show it on.
  static void ShowError(const std::string& message);
};

}  // namespace fh
