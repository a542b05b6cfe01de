#include <unistd.h>

#include <filesystem>
#include <fstream>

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

class TableLoading : public TablesTest {
 protected:
  TableLoading() {
    Assets::SetFolder(folder_);
    events.Subscribe<LoadDataTableSuccessEventArgs>(&tables, [this](const auto& success) {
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
    std::ofstream(file) << text;
    LoadDataTable(tables, name, this);
  }

  std::vector<std::string> loaded;

 private:
  const std::string shipped_folder_ = Assets::Folder();
  const fs::path folder_ = fs::temp_directory_path() / fmt::format("fieldhouse-tables-{}", getpid());
};

TEST_F(TableLoading, TablesArriveLaterAndASuffixSharesTheRowClass) {
  WriteAndLoad("Customer", "\t1\t\t10\n");
  WriteAndLoad("Customer_Winter", "\t1\t\t20\n");
  EXPECT_FALSE(tables.HasDataTable("Customer"));

  FinishLoading();
  EXPECT_THAT(loaded, ElementsAre("Customer", "Customer_Winter"));
  EXPECT_EQ(Table<DRCustomer>().GetDataRow(1)->EntityID, 10);
  EXPECT_EQ(tables.GetDataTable<DRCustomer>("Customer_Winter").GetDataRow(1)->EntityID, 20);
}

TEST_F(TableLoading, AMissingOrMalformedTableFailsWholeAndAlone) {
  LoadDataTable(tables, "Entity", this);
  WriteAndLoad("GateUnlock", "\t1\t\t1\t0\n\t2\t\t1\tfree\n");
  WriteAndLoad("Customer", "\t1\t\t10\n");
  FinishLoading();

  EXPECT_THAT(failures,
              ElementsAre(HasSubstr("Entity"), AllOf(HasSubstr("GateUnlock"), HasSubstr("line 2: cell 4"))));
  EXPECT_THAT(loaded, ElementsAre("Customer"));
  EXPECT_THROW(Table<DRGateUnlock>(), std::logic_error);
}

TEST_F(TableLoading, ANameThatIsNoTablesGivesAWarningAndNoEvent) {
  for (const char* name : {"", "Customer_A_B", "ArrowAnimations"}) LoadDataTable(tables, name, this);
  FinishLoading();

  EXPECT_EQ(errors.CountLogged("Data table name is invalid."), 2);
  EXPECT_EQ(errors.CountLogged("class name 'GameMain.DRArrowAnimations'"), 1);
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(loaded, IsEmpty());
}

}  // namespace
}  // namespace fh
