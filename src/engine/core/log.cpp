/*
 * Sends each message to the sink if one is set, otherwise to standard error if its level is high
 * enough. The error count belongs to the run, while level and sink are plain globals.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include "engine/core/run_state.h"

namespace fh {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array kLevelNames{"debug", "info", "warning", "error"};

LogLevel lowest_shown = LogLevel::Warning;
Log::Sink sink;
RunState<int> errors;

}  // namespace

void Log::SetLevel(LogLevel level) { lowest_shown = level; }

void Log::SetSink(Sink new_sink) { sink = std::move(new_sink); }

int Log::ErrorCount() { return *errors; }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Counted first, so errors count even when the level hides them.
  if (level == LogLevel::Error) ++*errors;
  if (sink) {
    sink(level, fmt::vformat(format, args));
  } else if (level >= lowest_shown) {
    std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<int>(level)],
                 fmt::vformat(format, args).c_str());
  }
}

}  // namespace fh
