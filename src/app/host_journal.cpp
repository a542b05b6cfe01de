/*
 * Appends each call as one line of JSON and trims the file from the front when it would pass its
 * limit.
 */
#include "app/host_journal.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace fh {

void HostJournal::Append(std::string_view method, const std::vector<std::string>& arguments) {
  const std::string line = ToJson(Value::Map(
      {{"method", std::string(method)}, {"args", Value::List({arguments.begin(), arguments.end()})}}));
  // A line under half the limit fits after the older half is dropped: at most 262143 bytes kept,
  // 262143 of line and a newline make 524287.
  if (line.size() >= kMostBytes / 2) return;

  std::error_code is_new;
  const std::uintmax_t size = std::filesystem::file_size(path_, is_new);
  if (!is_new && size + line.size() >= kMostBytes) DropOlderHalf();

  std::ofstream file(path_, std::ios::app);
  file << line << std::endl;
  if (!file && !std::exchange(has_warned_, true)) Log::Warning("{} cannot be written", path_.string());
}

void HostJournal::DropOlderHalf() {
  std::ifstream file(path_);
  file.seekg(-static_cast<std::streamoff>(kMostBytes / 2), std::ios::end);
  std::string cut_line;
  // The seek usually lands inside a line, so the remainder up to the next newline is thrown away.
  std::getline(file, cut_line);
  const std::string kept(std::istreambuf_iterator<char>(file), {});
  std::ofstream(path_) << kept;
}

}  // namespace fh
