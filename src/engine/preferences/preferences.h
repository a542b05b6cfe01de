// Preferences is the key-value store that outlasts a run. Reads and writes touch memory only; a flush puts
// every change into the file in one transaction, so the file always holds one whole flush. Until a file is
// opened, the store lives in memory alone.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fh {

// What keeps the file from being written, as far as it matters to the player.
enum class PreferencesFault { Unwritable, NoRoom, Busy };

// Its message names the file and says what is wrong, in words for the player.
class PreferencesError : public std::runtime_error {
 public:
  explicit PreferencesError(const std::string& message, PreferencesFault fault = PreferencesFault::Unwritable)
      : std::runtime_error(message), fault_(fault) {}

  PreferencesFault Fault() const { return fault_; }

 private:
  PreferencesFault fault_;
};

enum class PreferenceKind { Absent, Int, Float, String, Other };

class Preferences {
 public:
  // Reads prefs.db in the profile folder, making both when they are new, and keeps other games out of the
  // folder until the run ends. Throws PreferencesError, and then has changed nothing.
  static void Open(const std::string& profile_folder);
  // The file's path, for messages.
  static std::string Location();

  static PreferenceKind KindOf(std::string_view key);
  static bool Has(std::string_view key) { return KindOf(key) != PreferenceKind::Absent; }

  // Each gives the fallback for an absent key and for a value of another kind. An int also reads as a float.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void Delete(std::string_view key);

  // Nothing else writes the file, not even the end of the run. Throws PreferencesError; the file then holds
  // the flush before, and the changes wait for the next one.
  static void Flush();
};

}  // namespace fh
