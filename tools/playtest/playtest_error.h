#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace fh {

// Something was asked of the driver that a player could not do just now.
class PlaytestError : public std::runtime_error {
 public:
  template <class... Args>
  explicit PlaytestError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace fh
