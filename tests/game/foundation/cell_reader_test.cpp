/*
 * Reads single tab-separated lines with CellReader and checks how each kind of cell is converted
 * or refused. Cell puts the text under test into the first value cell after the id, and
 * ExpectRefused demands an error that names that cell.
 */
#include "game/foundation/tables/cell_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

template <class Value>
Value Cell(const std::string& text) {
  int id = 0;
  Value value{};
  // Cells count from 0: 0 and 2 are comments and 1 is the id, so the text is cell 3, the number
  // ExpectRefused looks for.
  CellReader("\t1\t\t" + text).Read(id, value);
  return value;
}

template <class Value>
void ExpectRefused(std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    EXPECT_THAT([&] { Cell<Value>(text); }, ThrowsMessage<std::runtime_error>(HasSubstr("cell 3"))) << text;
  }
}

TEST(CellReader, SkipsTheCommentCellsTrimsOnlyQuotesAndKeepsEmptyCells) {
  int id = 0;
  std::string spaced, empty = "stale";
  double amount = 0;
  CellReader("note\t\"12\"\tcomment\t\" a b \"\t\t1.5e40\tignored").Read(id, spaced, empty, amount);
  EXPECT_EQ(id, 12);
  EXPECT_EQ(spaced, " a b ");
  EXPECT_EQ(empty, "");
  EXPECT_EQ(amount, 1.5e40);
}

TEST(CellReader, ReadsBooleansInAnyCaseAndVectorsByTheirFirstThreeNumbers) {
  EXPECT_TRUE(Cell<bool>("tRUE"));
  EXPECT_FALSE(Cell<bool>("False"));
  EXPECT_EQ(Cell<Vec3>("1.5, -2,0,junk"), Vec3(1.5f, -2, 0));
}

TEST(CellReader, AnArrayItemCountsOnlyWithItsComma) {
  EXPECT_THAT(Cell<std::vector<int>>("1,2,3,"), ElementsAre(1, 2, 3));
  EXPECT_THAT(Cell<std::vector<int>>("1,2,3"), ElementsAre(1, 2));
  EXPECT_THAT(Cell<std::vector<int>>(""), IsEmpty());
  EXPECT_THAT(Cell<std::vector<float>>("\"0.5,2,\""), ElementsAre(0.5f, 2.f));
  // One comma makes one empty item, which is fine as a string but refused as a number further
  // down.
  EXPECT_THAT(Cell<std::vector<std::string>>(","), ElementsAre(""));
}

TEST(CellReader, RefusesMalformedAndMissingCells) {
  // 2147483648 is one more than an int holds; 1e39 below is likewise beyond a float, though not
  // beyond a double.
  ExpectRefused<int>({"", "1.5", "12x", "2147483648", "+-1"});
  ExpectRefused<float>({"1,5", "1e39", "nan"});
  ExpectRefused<double>({"", "inf"});
  ExpectRefused<bool>({"", "1", "yes"});
  ExpectRefused<Vec3>({"1,2", "1,,3"});
  ExpectRefused<std::vector<int>>({",", "1,x,"});

  int id = 0;
  std::string name;
  EXPECT_THAT([&] { CellReader("\t1\tcomment").Read(id, name); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cell 3 is missing")));
}

}  // namespace
}  // namespace fh
