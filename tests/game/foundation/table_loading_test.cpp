/*
 * Drives the data table loader with files written to a temporary folder, then checks which tables
 * arrive, which fail and what the failure says. The fixture points Assets at that folder, a test
 * writes its tables there, and FinishLoading lets the loads complete before results are asserted.
 * Names of tables that arrived gather in `loaded`, while messages of those that did not come from
 * the inherited `failures`.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "game/foundation/tables/venue_rows.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/tables_test.h"

namespace fh {
namespace {

namespace fs = std::filesystem;
using DataTableExtension::LoadDataTable;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Empty pieces are kept, so cells stay in their columns: "\t1\t\t10" split at tabs gives "", "1",
// "" and "10". Text without the separator comes back as a single piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

// Cell 0 marks the kind of line: "#" for the header, nothing for a row. That is why the rows in
// these tests begin with a tab.
const std::string kCustomerHeader = "#\tId\tComment\tEntityID\n";

class TableLoading : public TablesTest {
 protected:
  // The members are initialised before this body runs, so the shipped folder and the shipped
  // sounds are read while Assets still points at the shipped files.
  TableLoading() {
    Assets::SetFolder(folder_);
    events.Subscribe<LoadDataTableSuccessEventArgs>(&tables, [this](const auto& success) {
      // WriteAndLoad passes the fixture as user data, and other loads are not counted.
      if (success.UserData == this) loaded.push_back(success.DataTableName);
    });
  }
  ~TableLoading() override {
    Assets::SetFolder(shipped_folder_);
    fs::remove_all(folder_);
  }

  void WriteAndLoad(std::string_view name, std::string_view text) {
    const fs::path file = Assets::PathOf(AssetUtility::GetDataTableAsset(name));
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the load is asked for.
    std::ofstream(file) << text;
    LoadDataTable(tables, name, this);
  }

  // The shipped table of sounds with its header and every row changed alike, as moving a column in a
  // spreadsheet would.
  std::string EditedSounds(const std::function<void(std::vector<std::string>& cells)>& edit) const {
    std::string text;
    for (const std::string& line : Split(shipped_sounds_, '\n')) {
      std::vector<std::string> cells = Split(line, '\t');
      // Other lines are copied as they stand, which keeps the line numbers of the shipped file for
      // the error messages.
      if (line.starts_with("#\t") || line.starts_with('\t')) edit(cells);
      text += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    return text;
  }

  std::vector<std::string> loaded;

 private:
  const std::string shipped_folder_ = Assets::Folder();
  const std::string shipped_sounds_ = *Assets::Read(AssetUtility::GetDataTableAsset("Sound"));
  // The process id keeps test processes that run side by side out of one another's folder.
  const fs::path folder_ = fs::temp_directory_path() / fmt::format("fieldhouse-tables-{}", getpid());
};

TEST_F(TableLoading, TablesArriveLaterAndASuffixSharesTheRowClass) {
  WriteAndLoad("Customer", kCustomerHeader + "\t1\t\t10\n");
  WriteAndLoad("Customer_Winter", kCustomerHeader + "\t1\t\t20\n");
  // Asking for a table does not make it available at once; it appears after FinishLoading.
  EXPECT_FALSE(tables.HasDataTable("Customer"));

  FinishLoading();
  EXPECT_THAT(loaded, ElementsAre("Customer", "Customer_Winter"));
  EXPECT_EQ(Table<DRCustomer>().GetDataRow(1)->EntityID, 10);
  EXPECT_EQ(tables.GetDataTable<DRCustomer>("Customer_Winter").GetDataRow(1)->EntityID, 20);
}

TEST_F(TableLoading, AMissingOrMalformedTableFailsWholeAndAlone) {
  // No file of this name was written to the temporary folder, so this load fails as missing.
  LoadDataTable(tables, "Entity", this);
  WriteAndLoad("GateUnlock", "#\tId\tComment\tUnlockSportNum\tUnlockPrice\n\t1\t\t1\t0\n\t2\t\t1\tfree\n");
  WriteAndLoad("Customer", kCustomerHeader + "\t1\t\t10\n");
  FinishLoading();

  EXPECT_THAT(failures,
              ElementsAre(HasSubstr("Entity"), AllOf(HasSubstr("GateUnlock"), HasSubstr("line 3: cell 4"))));
  EXPECT_THAT(loaded, ElementsAre("Customer"));
  EXPECT_THROW(Table<DRGateUnlock>(), std::logic_error);
}

TEST_F(TableLoading, AHeaderThatDiffersFromTheRowClassFailsTheTableNamingTheColumn) {
  const auto move = [](size_t from, size_t to) {
    return [=](std::vector<std::string>& cells) { std::swap(cells.at(from), cells.at(to)); };
  };
  // The header has ten cells, 0 to 9, with GroupName last. Erasing cell 8 therefore moves
  // GroupName into the place of MaxDistance, and an added cell becomes cell 10.
  const std::pair<std::function<void(std::vector<std::string>&)>, std::string> cases[] = {
      // Both are numbers, so every row would still read, with the two swapped.
      {move(6, 7), "names \"SpatialBlend\" in cell 6, where the column \"Volume\" is read"},
      {[](auto& cells) {
         if (cells[0] == "#") cells[9] = "Group";
       },
       "names \"Group\" in cell 9, where the column \"GroupName\" is read"},
      {[](auto& cells) { cells.erase(cells.begin() + 8); },
       "names \"GroupName\" in cell 8, where the column \"MaxDistance\" is read"},
      {[](auto& cells) { cells.pop_back(); }, "lacks the column \"GroupName\" in cell 9"},
      {[](auto& cells) { cells.push_back(cells[0] == "#" ? "Pan" : "0"); },
       "names \"Pan\" in cell 10, a column that the row does not read"},
      {[](auto& cells) {
         // Without a tab after the "#" this line no longer counts as a header, so the first row is
         // reported instead.
         if (cells[0] == "#") cells = {"# the names are gone"};
       },
       "line 3: a row comes before the header line"},
  };
  for (const auto& [edit, error] : cases) {
    WriteAndLoad("Sound", EditedSounds(edit));
    FinishLoading();
    EXPECT_THAT(failures,
                ElementsAre(AllOf(HasSubstr("Can not parse data table 'Sound'"), HasSubstr(error))));
    EXPECT_FALSE(tables.HasDataTable("Sound"));
    failures.clear();
  }
  // The unedited copy shows that EditedSounds itself breaks nothing, and that earlier failures do
  // not block a later load under the same name.
  WriteAndLoad("Sound", EditedSounds([](auto&) {}));
  FinishLoading();
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(loaded, ElementsAre("Sound"));
}

TEST_F(TableLoading, ANameThatIsNoTablesGivesAWarningAndNoEvent) {
  // The first two are refused as names, which makes two warnings. The third is well formed but has
  // no row class.
  for (const char* name : {"", "Customer_A_B", "ArrowAnimations"}) LoadDataTable(tables, name, this);
  FinishLoading();

  EXPECT_EQ(errors.CountLogged("Data table name is invalid."), 2);
  EXPECT_EQ(errors.CountLogged("class name 'GameMain.DRArrowAnimations'"), 1);
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(loaded, IsEmpty());
}

}  // namespace
}  // namespace fh
