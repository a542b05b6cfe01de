/*
 * Runs a program with its standard streams tied to files in a temporary folder, so no pipe can
 * fill up and block it, and its output can be read while it runs or after. `status_` stays empty
 * until ExitCode has collected the child's end, and tells the other methods whether the process id
 * is still theirs to use.
 */
#include "app/child_process.h"

#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iterator>
#include <thread>

namespace fh {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr int kCannotRun = 127;

// Runs in the child and ends in execvp or _exit. The command is a copy because execvp wants
// pointers to writable characters.
[[noreturn]] void Become(std::vector<std::string> command, const ChildProcess::Setup& setup,
                         const TemporaryFolder& streams) {
  // Outlasts the exec. The kernel sends the signal when the thread that forked ends.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Taken out of the bounding set, the capability is not given back to root at the exec.
  if (setup.isUnprivileged) prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
  for (const auto& [name, value] : setup.environment) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (freopen((streams / "in").c_str(), "r", stdin) && freopen((streams / "out").c_str(), "w", stdout) &&
      freopen((streams / "errors").c_str(), "w", stderr)) {
    execvp(arguments[0], arguments.data());
  }
  // Unlike exit, this runs none of the exit handlers copied from the test program.
  _exit(kCannotRun);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Setup& setup) {
  std::ofstream(streams_ / "in") << setup.input;
  // Text left in the buffers would be copied by the fork and could be written twice.
  fflush(nullptr);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("no process can be started");
  if (id_ == 0) Become(command, setup, streams_);
}

ChildProcess::~ChildProcess() {
  if (status_) return;
  Signal(SIGKILL);
  // Collects the child, and keeps the streams' folder in place until it has ended.
  waitpid(id_, nullptr, 0);
}

void ChildProcess::Signal(int signal) const {
  if (!status_) kill(id_, signal);
}

std::optional<int> ChildProcess::ExitCode() {
  const bool has_ended = Eventually([this] {
    // A child can be collected only once, so its status is kept for later calls.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
  });
  if (!has_ended || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

// Processor time of all its threads together, not time on the clock.
double ChildProcess::CpuSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the process has gone");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::string ChildProcess::Output() const { return ReadFile(streams_ / "out"); }

std::string ChildProcess::Errors() const { return ReadFile(streams_ / "errors"); }

std::string BuiltProgram(std::string_view name) {
  // The link leads to the running test program, whose name is replaced: /build/tests gives
  // /build/playtest.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  // The condition is tested at least once, then about every 20 milliseconds.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace fh
