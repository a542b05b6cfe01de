// What the main loop needs of the operating system, apart from a window.
#pragma once

#include <string>

namespace fh {

class System {
 public:
  // From here on SIGINT and SIGTERM only ask the program to end.
  static void CatchStopSignals();
  static bool WasStopSignalled();

  static void OpenInBrowser(const std::string& address);
};

}  // namespace fh
