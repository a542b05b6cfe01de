// Another program, run by a test. It is killed when this is destroyed, and when the test program dies.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/temporary_folder.h"

namespace fh {

class ChildProcess {
 public:
  struct Setup {
    // A variable without a value is taken away.
    std::map<std::string, std::optional<std::string>> environment;
    std::string input;
    // File permissions then hold for it even when the tests run as root.
    bool isUnprivileged = false;
  };

  ChildProcess(const std::vector<std::string>& command, const Setup& setup);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int signal) const;
  // Waits for its end. Nothing when it was ended by a signal or goes on running.
  std::optional<int> ExitCode();
  double CpuSeconds() const;
  // So far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TemporaryFolder streams_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

// The path of `fieldhouse` or `playtest`, which are built beside the tests.
std::string BuiltProgram(std::string_view name);
// Empty when there is no such file.
std::string ReadFile(const std::string& path);
// Waits in real time, with the patience that a busy machine needs.
bool Eventually(const std::function<bool()>& condition);

}  // namespace fh
