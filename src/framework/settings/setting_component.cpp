/*
 * Stores flags as integers and objects as JSON text in Preferences, checking what is read back.
 * The setters leave writing the file to Save().
 */
#include "framework/settings/setting_component.h"

#include "engine/core/json.h"
#include "engine/preferences/preferences.h"

namespace fh {

bool SettingComponent::GetBool(std::string_view key, bool fallback) const {
  if (!Preferences::Has(key)) return fallback;
  // The default of -1 is neither flag, so it would end in the throw below and not pass for false.
  const int flag = Preferences::GetInt(key, -1);
  if (flag != 0 && flag != 1) throw ValueError("expected 1 or 0");
  return flag == 1;
}

void SettingComponent::SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value); }

void SettingComponent::Save() { Preferences::Flush(); }

Value SettingComponent::GetJson(std::string_view key) const {
  // The null Value is how GetObject() learns that nothing is stored; it then leaves the caller's
  // object untouched.
  if (!Preferences::Has(key)) return {};
  if (Preferences::KindOf(key) != PreferenceKind::String) throw ValueError("expected JSON text");
  return ParseJson(Preferences::GetString(key));
}

void SettingComponent::SetJson(std::string_view key, const Value& value) {
  Preferences::SetString(key, ToJson(value));
}

}  // namespace fh
