// Reads one line of a data table into a row's fields. Cells are separated by tabs and lose the double
// quotes around them; cell 1 is the id, the columns start at cell 3, and further cells are ignored.
// A missing or malformed cell throws std::runtime_error naming the cell. The locale plays no part.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace fh {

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
