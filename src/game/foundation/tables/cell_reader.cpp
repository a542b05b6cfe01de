#include "game/foundation/tables/cell_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/core/number_text.h"

namespace fh {
namespace {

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
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<Number> number = ParseNumber<Number>(text);
  if (number) value = *number;
  return number.has_value();
}

bool Parse(std::string_view text, bool& value) {
  std::string word(Trim(text, ' '));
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
  return pieces.size() >= 3 && Parse(pieces[0], value.x) && Parse(pieces[1], value.y) &&
         Parse(pieces[2], value.z);
}

template <class Item>
bool Parse(std::string_view text, std::vector<Item>& items) {
  auto pieces = Split(text, ',');
  pieces.pop_back();  // A comma ends an item, so what follows the last one is none.
  items.clear();
  return std::ranges::all_of(pieces,
                             [&](std::string_view piece) { return Parse(piece, items.emplace_back()); });
}

}  // namespace

CellReader::CellReader(std::string_view line) : cells_(Split(line, '\t')) {
  for (std::string_view& cell : cells_) cell = Trim(cell, '"');
}

template <class Value>
void CellReader::ReadNext(Value& value) {
  if (next_ >= cells_.size()) throw std::runtime_error(fmt::format("cell {} is missing", next_));
  if (!Parse(cells_[next_], value)) {
    throw std::runtime_error(fmt::format("cell {} is malformed: \"{}\"", next_, cells_[next_]));
  }
  ++next_;
}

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
