// The profile's host.jsonl: one line for each call that a phone would pass on to a service. It never outgrows
// its limit, for the older half is dropped first, and failing to write it never disturbs the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

class HostJournal {
 public:
  static constexpr std::string_view kFileName = "host.jsonl";
  static constexpr std::uintmax_t kMostBytes = 512 * 1024;

  explicit HostJournal(const std::filesystem::path& profile) : path_(profile / kFileName) {}

  void Append(std::string_view method, const std::vector<std::string>& arguments);

 private:
  void DropOlderHalf();

  std::filesystem::path path_;
  bool has_warned_ = false;
};

}  // namespace fh
