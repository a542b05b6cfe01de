#include "engine/preferences/preference_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "engine/core/log.h"
#include "engine/preferences/preferences.h"

namespace fh {
namespace {

// Long enough for another program that is only looking at the file.
constexpr int kBusyMilliseconds = 200;
// Where the file's header keeps the number that SQLite calls its user version, which marks one saved game.
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kMarkAt = 60;

[[noreturn]] void ThrowUnwritable(std::string_view folder, std::string_view reason,
                                  PreferencesFault fault = PreferencesFault::Unwritable) {
  throw PreferencesError(fmt::format("The profile {} cannot be written: {}.", folder, reason), fault);
}

// Less than any save needs.
constexpr std::uintmax_t kLeastRoom = 1 << 20;

// By the time that a failed write is told, the system has often lost its reason. The room left on the disk,
// and the size that a file may grow to, still tell it.
bool IsOutOfRoom(int error, const char* path) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) return true;
  std::error_code unknown;
  const std::filesystem::space_info disk =
      std::filesystem::space(std::filesystem::path(path).parent_path(), unknown);
  if (!unknown && disk.available < kLeastRoom) return true;
  rlimit file_size{};
  return getrlimit(RLIMIT_FSIZE, &file_size) == 0 && file_size.rlim_cur != RLIM_INFINITY &&
         file_size.rlim_cur < kLeastRoom;
}

[[noreturn]] void ThrowLastError(sqlite3* database) {
  const char* path = sqlite3_db_filename(database, "main");
  const char* reason = sqlite3_errmsg(database);
  switch (sqlite3_errcode(database)) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
      throw PreferencesError(
          fmt::format("{} is not a saved game ({}). Move it away to start afresh; it has not been changed.",
                      path, reason));
    // "No space left on device" says more than "disk I/O error", when the system still tells it.
    case SQLITE_IOERR: {
      const int error = sqlite3_system_errno(database);
      ThrowUnwritable(path, error != 0 ? std::strerror(error) : reason,
                      IsOutOfRoom(error, path) ? PreferencesFault::NoRoom : PreferencesFault::Unwritable);
    }
    case SQLITE_FULL: ThrowUnwritable(path, reason, PreferencesFault::NoRoom);
    // Another program, such as a database browser, holds the file's lock.
    case SQLITE_BUSY:
    case SQLITE_LOCKED: ThrowUnwritable(path, reason, PreferencesFault::Busy);
    default: ThrowUnwritable(path, reason);
  }
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) ThrowLastError(database);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int place, const Preference& value) {
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(statement_, place, *number);
    } else if (const double* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(statement_, place, *real);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text64(statement_, place, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }

  // False when there is no further row.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowLastError(database_);
    return result == SQLITE_ROW;
  }

  int Number(int column) { return sqlite3_column_int(statement_, column); }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement_, column));
  }

  Preference Column(int column) {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(statement_, column);
        return std::in_range<int>(number) ? Preference(static_cast<int>(number)) : Preference();
      }
      case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
      case SQLITE_TEXT: return Text(column);
      default: return {};
    }
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

void Run(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

// The mark as the file alone has it, without the log; 0 for none.
std::int32_t MarkInFile(const std::string& path) {
  std::array<unsigned char, kHeaderSize> header{};
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return 0;
  std::uint32_t mark = 0;
  for (std::size_t at = kMarkAt; at < kMarkAt + 4; ++at) mark = mark << 8 | header[at];
  return static_cast<std::int32_t>(mark);
}

std::int32_t NewMark() {
  std::random_device random;
  std::int32_t mark = 0;
  while (mark == 0) mark = static_cast<std::int32_t>(random());
  return mark;
}

}  // namespace

PreferenceFile::FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) ThrowUnwritable(folder, error.message());
  if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) ThrowUnwritable(folder, std::strerror(errno));
  // The system drops the lock when the process ends, however it ends.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw PreferencesError(fmt::format("The profile {} is in use by another running game.", folder));
  }
}

PreferenceFile::FolderLock::~FolderLock() { close(descriptor_); }

PreferenceFile::PreferenceFile(const std::string& folder)
    : lock_(folder),
      path_(std::filesystem::absolute(folder) / "prefs.db"),
      database_(nullptr, sqlite3_close) {
  const std::int32_t mark_in_file = MarkInFile(path_);
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  if (result != SQLITE_OK) ThrowUnwritable(path_, sqlite3_errstr(result));
  if (sqlite3_db_readonly(database, "main") == 1) ThrowUnwritable(path_, "it is read-only");
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  // Closing would otherwise fold the log beside the file into it, before anything has shown that the two
  // belong together: a game refused at start leaves both as they were. The first write lifts this.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  Run(database, "PRAGMA synchronous=FULL");
  const bool is_new = !Statement(database, "SELECT 1 FROM sqlite_master").Step();
  if (is_new) Run(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
  Statement marked(database, "PRAGMA user_version");
  if (marked.Step()) mark_ = marked.Number(0);
  if (HasLog()) CheckWhole(mark_in_file);
}

// After a kill the newest save is in the log, which is then read with the file. A log left beside another
// database puts its pages over this one's, which most often shows as a table that its index does not match.
bool PreferenceFile::HasLog() const {
  std::error_code error;
  return std::filesystem::file_size(path_ + "-wal", error) > 0 && !error;
}

void PreferenceFile::CheckWhole(std::int32_t mark_in_file) {
  // A saved game is marked at its first write and again at every save, so another one's log brings that one's
  // mark.
  if (mark_in_file != 0 && mark_ != mark_in_file) {
    throw PreferencesError(fmt::format(
        "The {}-wal beside {} belongs to another saved game. Move it away to play this one; neither file has "
        "been changed.",
        path_, path_));
  }
  Statement check(database_.get(), "PRAGMA integrity_check(1)");
  if (check.Step() && check.Text(0) != "ok") {
    throw PreferencesError(fmt::format(
        "{} and the {}-wal beside it do not make one saved game ({}). Move them away to start afresh; they "
        "have not been changed.",
        path_, path_, check.Text(0)));
  }
}

PreferenceFile::Entries PreferenceFile::ReadAll() {
  Entries entries;
  Statement rows(database_.get(), "SELECT key, value FROM prefs");
  while (rows.Step()) entries[rows.Text(0)] = rows.Column(1);
  return entries;
}

void PreferenceFile::Write(const Changes& changes) {
  sqlite3* database = database_.get();
  // Not at opening, as it changes the file, which must stay as it is until there is something to save.
  Run(database, "PRAGMA journal_mode=WAL");
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Run(database, "BEGIN IMMEDIATE");
  try {
    // Written with every save, also when it is the same: the first page, which holds it, is then in every
    // log that a save leaves, and the log of another game brings that game's mark with it even when its
    // save changed only a row or two.
    const std::int32_t mark = mark_ != 0 ? mark_ : NewMark();
    Run(database, fmt::format("PRAGMA user_version={}", mark).c_str());
    for (const auto& [key, value] : changes) {
      Statement change(database, value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                       : "DELETE FROM prefs WHERE key = ?");
      change.Bind(1, key);
      if (value) change.Bind(2, *value);
      change.Step();
    }
    Run(database, "COMMIT");
    mark_ = mark;
  } catch (const PreferencesError&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // The save is whole in the log already. Copied into the file itself, it makes prefs.db alone the last
  // save, for a backup taken while the game runs and after it has been killed.
  if (sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK) {
    Log::Warning("The last save is kept in {}-wal beside the saved game, and not yet in it: {}", path_,
                 sqlite3_errmsg(database));
  }
}

}  // namespace fh
