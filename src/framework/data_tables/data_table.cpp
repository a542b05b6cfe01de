/*
 * Splits a table's text into lines and turns each data line into an indexed row. Parse takes the
 * lines one at a time, and AddRow has the derived class append the row, then records its position
 * under its id. Lookups by id, lowest id and highest id go through that index.
 */
#include "framework/data_tables/data_table.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fh {
namespace {

// Spreadsheets put this in front of the text files that they export.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
  return line;
}

}  // namespace

void DataTableBase::Parse(std::string_view text) {
  // Left in place, the mark would hide the '#' of a first header line, which would then be read as
  // a row.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  bool has_header = false;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = TakeLine(text);
    const bool is_header = line.starts_with("#\t");
    if (!is_header && (line.empty() || line.front() == '#')) continue;
    try {
      if (is_header) {
        CheckHeader(line);
        has_header = true;
      } else {
        if (!has_header) CheckHeader("");
        AddRow(line);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("Can not parse data table '{}' with exception 'line {}: {}'.",
                                           name_, number, error.what()));
    }
  }
}

int DataTableBase::PositionOf(int id) const {
  const auto found = positions_.find(id);
  return found == positions_.end() ? kNoRow : found->second;
}

void DataTableBase::AddRow(std::string_view line) {
  const int id = AppendRow(line);
  // Taken before the id goes in, the count is the new row's index: the third row gets 2.
  const int position = Count();
  if (!positions_.emplace(id, position).second) {
    throw std::runtime_error(fmt::format("Already exist '{}' in data table '{}'.", id, name_));
  }
  // The first row sets both bounds, since their initial 0 may be no row's id.
  if (position == 0 || id < min_id_) min_id_ = id;
  if (position == 0 || id > max_id_) max_id_ = id;
}

}  // namespace fh
