/*
 * Tests the preference store through its own calls, and goes round them to the SQLite file in a
 * temporary profile to stage what another program, a failed write or a killed run leaves behind.
 * Reopen starts a new engine on the same folder, so what is read afterwards comes from disk and
 * not from memory. Tests that swap files under the store let go of the engine first.
 */
#include "engine/preferences/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/platform/temporary_folder.h"
#include "engine/preferences/preference_file.h"
#include "engine/runtime/engine.h"

namespace fh {
namespace {

class PreferenceStore : public testing::Test {
 protected:
  PreferenceStore() { Reopen(); }

  void Reopen() {
    // emplace destroys the old engine before it makes the new one. Values that were set but not
    // flushed are gone then, which several tests rely on.
    engine.emplace();
    Preferences::Open(profile.Path());
  }

  // As another program would.
  void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open((profile / "prefs.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  // Declared before the engine, so it is destroyed after it: the folder is still there while the
  // engine shuts down.
  TemporaryFolder profile;
  std::optional<Engine> engine;
};

TEST_F(PreferenceStore, KeepsWhatWasFlushedAndNothingElse) {
  // The length is given because the text has a zero byte, where a plain literal would be cut
  // short: 1 + 6 + 1 + 3 + 2 = 13 bytes. The quotes would break SQL that was pasted together.
  const std::string awkward("'日本\0語\";", 13);
  Preferences::SetInt("count", -7);
  Preferences::SetFloat("zoom", 0.1f);
  Preferences::SetString("name", awkward);
  Preferences::SetString("digits", "12");
  Preferences::SetString("gone", "soon");
  Preferences::Flush();
  Preferences::Delete("gone");
  Preferences::Flush();
  Preferences::SetInt("count", 99);
  Reopen();

  EXPECT_EQ(Preferences::GetInt("count"), -7);
  EXPECT_EQ(Preferences::GetFloat("zoom"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), awkward);
  // Text that looks like a number must come back as text.
  EXPECT_EQ(Preferences::KindOf("digits"), PreferenceKind::String);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferenceStore, TellsAValueOfTheWrongKindFromAnAbsentOne) {
  // Nothing was flushed yet, so opening alone must have made the table. The last number is above
  // 2147483647 and does not fit an int; it has to give the default, not a truncated value.
  RunSql("INSERT INTO prefs VALUES('text', 'x'), ('blob', x'00'), ('null', NULL), ('huge', 9999999999)");
  Reopen();

  for (const char* key : {"text", "blob", "null", "huge"}) {
    EXPECT_TRUE(Preferences::Has(key)) << key;
    EXPECT_EQ(Preferences::GetInt(key, 5), 5) << key;
  }
  EXPECT_EQ(Preferences::KindOf("blob"), PreferenceKind::Other);
  EXPECT_EQ(Preferences::KindOf("never"), PreferenceKind::Absent);
}

TEST_F(PreferenceStore, AFlushThatFailsHalfwayWritesNothingAndTheNextOneMakesUpForIt) {
  // In SQLite, RAISE(FAIL) stops the statement but keeps the transaction and what was written
  // before it. A row for 'a' written ahead of 'z' would therefore stay unless the flush rolls
  // back.
  const char* refuse_z =
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'z' BEGIN SELECT RAISE(FAIL, 'full'); END";
  const auto fail_a_flush = [&] {
    RunSql(refuse_z);
    Preferences::SetInt("a", 1);
    Preferences::SetInt("z", 1);
    EXPECT_THROW(Preferences::Flush(), PreferencesError);
    RunSql("DROP TRIGGER refuse");
  };

  fail_a_flush();
  // Drops the values still waiting in memory, so that Has answers for the file alone.
  Reopen();
  EXPECT_FALSE(Preferences::Has("a"));

  fail_a_flush();
  // No Reopen in between this time: the values of the failed flush are still waiting and must both
  // be written now, 1 + 1 = 2.
  Preferences::Flush();
  Reopen();
  EXPECT_EQ(Preferences::GetInt("a") + Preferences::GetInt("z"), 2);
}

TEST_F(PreferenceStore, AfterAFlushTheFileAloneHoldsIt) {
  Preferences::SetInt("a", 1);
  Preferences::Flush();
  Preferences::SetInt("a", 2);
  Preferences::Flush();
  // A backup taken while the game runs, without the files beside it.
  const TemporaryFolder backup;
  // Only the main file is copied. A second save left in the write-ahead log would be missing from
  // the copy, and it would read 1 or nothing.
  std::filesystem::copy_file(profile / "prefs.db", backup / "prefs.db");
  EXPECT_EQ(PreferenceFile(backup.Path()).ReadAll().at("a"), Preference(2));
}

TEST_F(PreferenceStore, AnotherProgramsLockIsToldApartAndOnlyDelaysTheFlush) {
  Preferences::SetInt("a", 1);
  Preferences::Flush();
  sqlite3* other = nullptr;
  sqlite3_open((profile / "prefs.db").c_str(), &other);
  // The transaction stays open, and the file locked, until the connection is closed below; closing
  // rolls it back.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Preferences::SetInt("a", 2);
  try {
    Preferences::Flush();
    ADD_FAILURE() << "A locked file was written";
  } catch (const PreferencesError& error) {
    EXPECT_EQ(error.Fault(), PreferencesFault::Busy) << error.what();
  }
  sqlite3_close(other);
  // The value is not set again: the flush that was turned away must have kept it.
  Preferences::Flush();
  Reopen();
  EXPECT_EQ(Preferences::GetInt("a"), 2);
}

// Its bytes; empty when there is no such file.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Another game's log, copied while that game ran: one that changed a few rows of a game like this one, and
// one that holds the whole of a new game.
class ForeignLog : public PreferenceStore, public testing::WithParamInterface<bool> {};

TEST_P(ForeignLog, IsRefusedAndNeitherFileIsChanged) {
  // Over 11 kilobytes of values, so the file has several pages for a foreign log to clash with.
  for (int key = 0; key < 38; ++key)
    Preferences::SetString(fmt::format("Setting.{}", key), std::string(300, 'a'));
  Preferences::Flush();
  // The store must have closed its files before a log is put beside them.
  engine.reset();
  {
    // The game folds its log into the file after each save, so this one is written as a game killed before
    // that would leave it.
    TemporaryFolder other;
    sqlite3* another = nullptr;
    ASSERT_EQ(sqlite3_open((other / "prefs.db").c_str(), &another), SQLITE_OK);
    // Closing the last connection normally folds the log into the file and deletes it; this
    // switches that off.
    sqlite3_db_config(another, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string writes =
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=77; "
        "BEGIN;";
    for (int key = 0; key < 38; ++key)
      writes += fmt::format("INSERT INTO prefs VALUES('Setting.{}', '{}');", key, std::string(50, 'b'));
    writes += "COMMIT;";
    // Runs outside the transaction, so it is a small commit of its own at the end of the log. The
    // braces are plain text here, as this string does not go through fmt.
    if (!GetParam()) writes += "UPDATE prefs SET value = '{}' WHERE key = 'Setting.3';";
    ASSERT_EQ(sqlite3_exec(another, writes.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    std::filesystem::copy_file(other / "prefs.db-wal", profile / "prefs.db-wal");
    sqlite3_close(another);
  }
  const std::string file = Contents(profile / "prefs.db");
  const std::string log = Contents(profile / "prefs.db-wal");
  // An empty log would have nothing to refuse.
  ASSERT_FALSE(log.empty());

  engine.emplace();
  EXPECT_THROW(Preferences::Open(profile.Path()), PreferencesError);
  // Closes everything before the files are compared, so a change made on shutdown would show as
  // well.
  engine.reset();
  EXPECT_EQ(Contents(profile / "prefs.db"), file);
  EXPECT_EQ(Contents(profile / "prefs.db-wal"), log);
}

INSTANTIATE_TEST_SUITE_P(, ForeignLog, testing::Bool(),
                         [](const auto& info) { return info.param ? "OfAWholeNewGame" : "OfAFewRows"; });

TEST_F(PreferenceStore, TheLogOfAKilledRunIsReadWithTheFile) {
  Preferences::SetInt("saved", 1);
  Preferences::Flush();
  engine.reset();
  {
    // As a kill leaves them: the newest save in the log alone.
    PreferenceFile running(profile.Path());
    // While this connection is open the save is still in the log. The copies are taken now, since
    // the end of the block may fold it into the file.
    running.Write({{"saved", 2}});
    std::filesystem::copy_file(profile / "prefs.db", profile / "killed.db");
    std::filesystem::copy_file(profile / "prefs.db-wal", profile / "killed.db-wal");
  }
  // Puts the earlier state back over whatever closing has left. SQLite finds a log by the name of
  // its database, so both have to be renamed as a pair.
  std::filesystem::rename(profile / "killed.db", profile / "prefs.db");
  std::filesystem::rename(profile / "killed.db-wal", profile / "prefs.db-wal");
  Reopen();
  EXPECT_EQ(Preferences::GetInt("saved"), 2);
}

}  // namespace
}  // namespace fh
