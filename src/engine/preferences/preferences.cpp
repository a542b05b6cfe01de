/*
 * Keeps the whole table in one map and the keys changed since the last flush in a second. Getters
 * look only at the first; setters and Delete change both, and Flush hands the second to the
 * PreferenceFile, if one is open.
 */
#include "engine/preferences/preferences.h"

#include <array>

#include "engine/core/run_state.h"
#include "engine/preferences/preference_file.h"

namespace fh {
namespace {

struct Store {
  PreferenceFile::Entries entries;
  PreferenceFile::Changes unflushed;
  std::unique_ptr<PreferenceFile> file;
};

RunState<Store> store;

template <class T>
const T* Find(std::string_view key) {
  const auto entry = store->entries.find(key);
  return entry == store->entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Preference value) {
  // A new key starts here as the empty state, which equals no int, double or string, so even a
  // first 0 counts as a change.
  Preference& stored = store->entries[std::string(key)];
  if (stored == value) return;
  stored = value;
  store->unflushed[std::string(key)] = std::move(value);
}

}  // namespace

void Preferences::Open(const std::string& profile_folder) {
  // Opened and read before the store is touched, so a throw leaves it as it was; on success
  // earlier entries and changes are replaced.
  auto file = std::make_unique<PreferenceFile>(profile_folder);
  *store = {.entries = file->ReadAll(), .file = std::move(file)};
}

std::string Preferences::Location() { return store->file ? store->file->Path() : "memory"; }

PreferenceKind Preferences::KindOf(std::string_view key) {
  using enum PreferenceKind;
  // Must follow the order of Preference's alternatives: a double has index 2 and gives Float.
  constexpr std::array kKindOfAlternative{Other, Int, Float, String};
  const auto entry = store->entries.find(key);
  return entry == store->entries.end() ? Absent : kKindOfAlternative[entry->second.index()];
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* number = Find<int>(key);
  return number != nullptr ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
  const double* number = Find<double>(key);
  return number != nullptr ? static_cast<float>(*number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
  const std::string* text = Find<std::string>(key);
  return text != nullptr ? *text : std::move(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::Delete(std::string_view key) {
  if (store->entries.erase(std::string(key)) > 0) store->unflushed[std::string(key)] = std::nullopt;
}

void Preferences::Flush() {
  if (store->file && !store->unflushed.empty()) store->file->Write(store->unflushed);
  // Reached only when Write has not thrown. Without a file the entries stay and only the record of
  // changes goes.
  store->unflushed.clear();
}

}  // namespace fh
