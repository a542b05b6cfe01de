/*
 * Watches the log for as long as the object lives: its sink keeps every message and fails the test
 * on an unexpected error, and the destructor fails it for each expected text that never came.
 */
#include "support/expected_errors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"

namespace fh {

ExpectedErrors::ExpectedErrors() {
  Log::SetSink([this](LogLevel level, std::string_view message) {
    logged_.emplace_back(message);
    const auto is_in_message = [&](const std::string& part) { return message.find(part) != message.npos; };
    if (level == LogLevel::Error && std::ranges::none_of(expected_, is_in_message)) {
      ADD_FAILURE() << "Unexpected error: " << message;
    }
  });
}

ExpectedErrors::~ExpectedErrors() {
  Log::SetSink(nullptr);
  for (const std::string& part : expected_) EXPECT_GT(CountLogged(part), 0) << "Never logged: " << part;
}

// Call this before the error is logged, as the sink judges each message when it arrives.
void ExpectedErrors::Expect(std::string part) { expected_.push_back(std::move(part)); }

int ExpectedErrors::CountLogged(const std::string& part) const {
  return static_cast<int>(std::ranges::count_if(
      logged_, [&](const std::string& message) { return message.find(part) != message.npos; }));
}

}  // namespace fh
