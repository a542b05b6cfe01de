/*
 * Splits a tab-separated line into cells and converts them one after another into the fields that
 * ask for them. Reading goes by position alone, so CheckColumnNames compares the header with the
 * expected columns: a moved column would otherwise fill the wrong field. Problems with a header or
 * cell end in a runtime_error that names the cell, counted from 0.
 */
#include "game/foundation/tables/cell_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/core/number_text.h"

namespace fh {
namespace {

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece. The pieces are views into the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text, char unwanted) {
  while (text.starts_with(unwanted)) text.remove_prefix(1);
  while (text.ends_with(unwanted)) text.remove_suffix(1);
  return text;
}

template <class Number>
requires std::is_arithmetic_v<Number>
bool Parse(std::string_view text, Number& value) {
  text = Trim(text, ' ');
  // A single plus sign is dropped, so "+5" is read as "5"; "+-5" is left whole, so that it does
  // not turn into "-5".
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<Number> number = ParseNumber<Number>(text);
  if (number) value = *number;
  return number.has_value();
}

bool Parse(std::string_view text, bool& value) {
  std::string word(Trim(text, ' '));
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
  value = word == "true";
  return value || word == "false";
}

bool Parse(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool Parse(std::string_view text, Vec3& value) {
  const auto pieces = Split(text, ',');
  // Pieces after the third are ignored.
  return pieces.size() >= 3 && Parse(pieces[0], value.x) && Parse(pieces[1], value.y) &&
         Parse(pieces[2], value.z);
}

// Stands below the other overloads because the call for an item finds just those declared before
// it. "10,20," gives 10 and 20, and an empty cell gives an empty list.
template <class Item>
bool Parse(std::string_view text, std::vector<Item>& items) {
  auto pieces = Split(text, ',');
  pieces.pop_back();  // A comma ends an item, so what follows the last one is none.
  items.clear();
  return std::ranges::all_of(pieces,
                             [&](std::string_view piece) { return Parse(piece, items.emplace_back()); });
}

// A header cell where there is none, or a column that the row does not read, is empty.
std::string_view CellAt(const std::vector<std::string_view>& cells, size_t index) {
  return index < cells.size() ? cells[index] : std::string_view();
}

}  // namespace

void CheckColumnNames(std::string_view header, std::string_view columns) {
  if (header.empty()) throw std::runtime_error("a row comes before the header line that names the columns");
  std::vector<std::string_view> expected = {"#", "Id", "Comment"};
  for (const std::string_view column : Split(columns, ',')) expected.push_back(Trim(column, ' '));
  std::vector<std::string_view> named = Split(header, '\t');
  for (std::string_view& cell : named) cell = Trim(cell, '"');
  // Runs to the longer of the two lists, so a surplus on either side is noticed. For the columns
  // "AssetName, GroupName", cells 3 and 4 must hold those names; blank cells after them pass.
  for (size_t cell = 0; cell < std::max(named.size(), expected.size()); ++cell) {
    const std::string_view found = CellAt(named, cell);
    const std::string_view wanted = CellAt(expected, cell);
    if (found == wanted) continue;
    if (wanted.empty()) {
      throw std::runtime_error(fmt::format(
          "the header names \"{}\" in cell {}, a column that the row does not read", found, cell));
    }
    if (cell >= named.size()) {
      throw std::runtime_error(fmt::format("the header lacks the column \"{}\" in cell {}", wanted, cell));
    }
    throw std::runtime_error(fmt::format(
        "the header names \"{}\" in cell {}, where the column \"{}\" is read", found, cell, wanted));
  }
}

// The cells are views into the line, which has to outlive the reader. Tabs split before quotes are
// trimmed, so quotes do not protect a tab.
CellReader::CellReader(std::string_view line) : cells_(Split(line, '\t')) {
  for (std::string_view& cell : cells_) cell = Trim(cell, '"');
}

template <class Value>
void CellReader::ReadNext(Value& value) {
  if (next_ >= cells_.size()) throw std::runtime_error(fmt::format("cell {} is missing", next_));
  if (!Parse(cells_[next_], value)) {
    throw std::runtime_error(fmt::format("cell {} is malformed: \"{}\"", next_, cells_[next_]));
  }
  // Moves on after a successful read, so both errors above name the cell at fault.
  ++next_;
}

// The template's body is visible in this file alone, so a field of another type needs a line here,
// and a Parse overload that accepts it.
template void CellReader::ReadNext(int&);
template void CellReader::ReadNext(float&);
template void CellReader::ReadNext(double&);
template void CellReader::ReadNext(bool&);
template void CellReader::ReadNext(std::string&);
template void CellReader::ReadNext(Vec3&);
template void CellReader::ReadNext(std::vector<int>&);
template void CellReader::ReadNext(std::vector<float>&);
template void CellReader::ReadNext(std::vector<std::string>&);

}  // namespace fh
