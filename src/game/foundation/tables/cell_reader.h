// Reads one line of a data table into a row's fields. Cells are separated by tabs and lose the double
// quotes around them; cell 1 is the id, the columns start at cell 3, and further cells are ignored.
// A missing or malformed cell throws std::runtime_error naming the cell. The locale plays no part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

// Declares a row class's columns once, in the order of the file, for both reading a row and checking the
// table's header line against them: `TABLE_COLUMNS(AssetName, GroupName);` in the class.
#define TABLE_COLUMNS(...)                                                                     \
  void ParseDataRow(std::string_view line) { CellReader(line).Read(Id, __VA_ARGS__); }         \
  static void CheckHeader(std::string_view header) { CheckColumnNames(header, kColumnNames); } \
  static constexpr std::string_view kColumnNames = #__VA_ARGS__

namespace fh {

// Throws std::runtime_error naming the first column in which the header line "#<tab>Id<tab>Comment<tab>..."
// differs from `columns`, the names joined by commas. An empty header is one that is missing.
void CheckColumnNames(std::string_view header, std::string_view columns);

class CellReader {
 public:
  explicit CellReader(std::string_view line);

  template <class... Columns>
  void Read(int& id, Columns&... columns) {
    next_ = kIdCell;
    ReadNext(id);
    next_ = kFirstColumnCell;
    (ReadNext(columns), ...);
  }

 private:
  static constexpr size_t kIdCell = 1;
  static constexpr size_t kFirstColumnCell = 3;

  // Defined for int, float, double, bool, std::string, Vec3 ("x,y,z"), and vectors of int, float and
  // std::string, in which every item is followed by a comma.
  template <class Value>
  void ReadNext(Value& value);

  std::vector<std::string_view> cells_;
  size_t next_ = 0;
};

}  // namespace fh
