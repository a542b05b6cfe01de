/*
 * Parses small texts into a table of numbered rows and checks the rows' order, the lookups and the
 * error messages. Parsed builds each table from a string, and HasId lets the matchers compare rows
 * by Id alone.
 */
#include "framework/data_tables/data_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct NumberRow : DataRowBase {
  // std::stoi throws std::invalid_argument for text without a number, which is no
  // std::runtime_error; the table has to turn it into the error the last test expects.
  void ParseDataRow(std::string_view line) { Id = std::stoi(std::string(line)); }
};

DataTable<NumberRow> Parsed(std::string_view text) {
  DataTable<NumberRow> table("Numbers");
  table.Parse(text);
  return table;
}

auto HasId(int id) { return Field(&NumberRow::Id, id); }

TEST(DataTable, EveryKindOfLineEndGivesTheSameRowsInTheOrderOfTheFile) {
  for (const char* text : {"# head\n7\n\n-2\n#3\n5", "# head\r\n7\r\n\r\n-2\r\n5\r\n", "#\r7\r-2\r\r5\r",
                           "\xEF\xBB\xBF# head\n7\n-2\n5\n"}) {
    const auto table = Parsed(text);
    EXPECT_THAT(table.GetAllDataRows(), ElementsAre(HasId(7), HasId(-2), HasId(5))) << text;
  }
}

TEST(DataTable, FindsRowsByIdByConditionAndAtBothEnds) {
  const auto table = Parsed("-4\n-1\n-9\n-2");
  EXPECT_EQ(table.Count(), 4);
  EXPECT_EQ(table.GetDataRow(-9)->Id, -9);
  EXPECT_EQ(table.GetDataRow(0), nullptr);
  // Both -1 and -2 pass; -1 is the answer because it comes first in the text.
  EXPECT_EQ(table.GetDataRow([](const NumberRow& row) { return row.Id > -3; })->Id, -1);
  EXPECT_EQ(table.GetDataRow([](const NumberRow& row) { return row.Id > 0; }), nullptr);
  EXPECT_EQ(table.MinIdDataRow()->Id, -9);
  EXPECT_EQ(table.MaxIdDataRow()->Id, -1);
  EXPECT_EQ(Parsed("# nothing").MaxIdDataRow(), nullptr);
}

TEST(DataTable, ABadRowOrARepeatedIdNamesTheTableAndTheLine) {
  EXPECT_THAT([] { Parsed("1\r\n\r\n # indented, so not a comment"); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("Can not parse data table 'Numbers'"), HasSubstr("line 3"))));
  EXPECT_THAT([] { Parsed("1\n2\n1"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Already exist '1' in data table 'Numbers'.")));
}

}  // namespace
}  // namespace fh
