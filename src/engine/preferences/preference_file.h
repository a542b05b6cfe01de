// The SQLite file behind the preferences, table prefs(key, value). While one lives, no other can be opened on
// the same folder, by this process or another. Every function throws PreferencesError.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace fh {

// The empty state stands for what the game never writes: a null, a blob, a number beyond an int.
using Preference = std::variant<std::monostate, int, double, std::string>;

class PreferenceFile {
 public:
  using Entries = std::map<std::string, Preference, std::less<>>;
  // A key without a value is deleted.
  using Changes = std::map<std::string, std::optional<Preference>, std::less<>>;

  explicit PreferenceFile(const std::string& folder);

  const std::string& Path() const { return path_; }
  Entries ReadAll();
  // All of the changes or none.
  void Write(const Changes& changes);

 private:
  class FolderLock {
   public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int descriptor_;
  };

  bool HasLog() const;
  void CheckWhole(std::int32_t mark_in_file);

  FolderLock lock_;
  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::int32_t mark_ = 0;  // none until the first write
};

}  // namespace fh
