// The log: one line for each message, on standard error unless a sink takes it. Errors are counted.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace fh {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  // Messages below this level stay off standard error. It is Warning at first.
  static void SetLevel(LogLevel level);
  // A sink gets every message in place of standard error. An empty one gives them back.
  static void SetSink(Sink sink);
  // Errors logged in this run.
  static int ErrorCount();

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace fh
