// Flags and whole objects in the preference store. Nothing reaches the file before Save().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/framework_component.h"

namespace fh {

class SettingComponent : public FrameworkComponent {
 public:
  // Kept as 1 or 0; throws ValueError when anything else is stored.
  bool GetBool(std::string_view key, bool fallback) const;
  void SetBool(std::string_view key, bool value);

  // Reads the stored JSON over `object`, by its field list. False when nothing is stored; throws ValueError
  // when what is stored is not such an object.
  template <class T>
  bool GetObject(std::string_view key, T& object) const {
    const Value stored = GetJson(key);
    if (!stored.IsNull()) ReadValue(stored, object);
    return !stored.IsNull();
  }
  template <class T>
  void SetObject(std::string_view key, const T& object) {
    SetJson(key, WriteValue(object));
  }
  using Component::GetObject;

  // One transaction. Throws PreferencesError.
  void Save();

 private:
  Value GetJson(std::string_view key) const;
  void SetJson(std::string_view key, const Value& value);
};

}  // namespace fh
