// A table of design data, read once from text and never changed: rows keep the order of the file, ids are
// unique, and a pointer to a row stays valid for as long as the table.
#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fh {

// A row class derives from this and adds its columns and `void ParseDataRow(std::string_view line)`,
// which throws on a line that it cannot read. One that also has `static void CheckHeader(std::string_view)`
// has it check the table's header line, the one that starts with '#' and a tab, and then throw on one that
// names other columns; it is called with an empty line when a row comes before any header.
struct DataRowBase {
  int Id = 0;
};

class DataTableBase {
 public:
  explicit DataTableBase(std::string name) : name_(std::move(name)) {}
  virtual ~DataTableBase() = default;

  const std::string& Name() const { return name_; }
  int Count() const { return static_cast<int>(positions_.size()); }
  bool HasDataRow(int id) const { return positions_.contains(id); }

  // Adds a row for every line that is neither empty nor starts with '#'. On a bad row, a repeated id or a
  // header that the row class refuses it throws std::runtime_error naming the table and the line, and the
  // table is not to be used.
  void Parse(std::string_view text);

 protected:
  static constexpr int kNoRow = -1;

  int PositionOf(int id) const;
  int MinIdPosition() const { return PositionOf(min_id_); }
  int MaxIdPosition() const { return PositionOf(max_id_); }

 private:
  // Appends the row that the line describes and returns its id.
  virtual int AppendRow(std::string_view line) = 0;
  virtual void CheckHeader(std::string_view header) const = 0;
  void AddRow(std::string_view line);

  std::string name_;
  std::unordered_map<int, int> positions_;
  int min_id_ = 0;
  int max_id_ = 0;
};

// Every lookup gives null when there is no such row.
template <std::derived_from<DataRowBase> Row>
class DataTable final : public DataTableBase {
 public:
  using DataTableBase::DataTableBase;

  const Row* GetDataRow(int id) const { return At(PositionOf(id)); }
  const Row* MinIdDataRow() const { return At(MinIdPosition()); }
  const Row* MaxIdDataRow() const { return At(MaxIdPosition()); }

  // The first match in the order of the file.
  template <std::predicate<const Row&> Condition>
  const Row* GetDataRow(Condition condition) const {
    const auto found = std::find_if(begin(), end(), condition);
    return found == end() ? nullptr : &*found;
  }

  std::span<const Row> GetAllDataRows() const { return rows_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  const Row* At(int position) const { return position == kNoRow ? nullptr : &rows_[position]; }

  void CheckHeader(std::string_view header) const override {
    if constexpr (requires { Row::CheckHeader(header); }) Row::CheckHeader(header);
  }

  int AppendRow(std::string_view line) override {
    Row& row = rows_.emplace_back();
    row.ParseDataRow(line);
    return row.Id;
  }

  std::vector<Row> rows_;
};

}  // namespace fh
