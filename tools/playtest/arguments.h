// The words of a command line, taken from the left. A word that is missing or is not what was asked for
// throws a PlaytestError.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/number_text.h"
#include "playtest/playtest_error.h"

namespace fh {

class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
    SkipBlanks();
  }

  bool IsEmpty() const { return rest_.empty(); }

  std::string Word() {
    if (IsEmpty()) throw PlaytestError("an argument is missing");
    const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
    rest_.remove_prefix(word.size());
    SkipBlanks();
    return word;
  }

  // All that is left, blanks and all.
  std::string Rest() {
    if (IsEmpty()) throw PlaytestError("an argument is missing");
    return std::string(std::exchange(rest_, {}));
  }

  template <class T>
  T Number(T least, T most) {
    const std::string word = Word();
    const std::optional<T> number = ParseNumber<T>(word);
    if (!number || *number < least || *number > most) {
      throw PlaytestError("{} is not a number from {} to {}", word, least, most);
    }
    return *number;
  }

  // A coordinate or an angle.
  float Float() { return Number(-kLargestFloat, kLargestFloat); }
  float FloatOr(float fallback) { return IsEmpty() ? fallback : Float(); }
  float Distance() { return Number(kShortestDistance, kLargestFloat); }
  double Seconds() { return Number(0.0, kLongestWait); }

 private:
  static constexpr std::string_view kBlanks = " \t\r";
  static constexpr float kShortestDistance = 0.1f;
  static constexpr float kLargestFloat = 100'000;
  static constexpr double kLongestWait = 1'000'000;

  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

}  // namespace fh
