#include "framework/settings/setting_component.h"

#include "engine/core/json.h"
#include "engine/preferences/preferences.h"

namespace fh {

bool SettingComponent::GetBool(std::string_view key, bool fallback) const {
  return Preferences::GetInt(key, fallback) != 0;
}

void SettingComponent::SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value); }

void SettingComponent::Save() { Preferences::Flush(); }

Value SettingComponent::GetJson(std::string_view key) const {
  if (!Preferences::Has(key)) return {};
  if (Preferences::KindOf(key) != PreferenceKind::String) throw ValueError("expected JSON text");
  const std::string text = Preferences::GetString(key);
  return text.empty() ? Value() : ParseJson(text);
}

void SettingComponent::SetJson(std::string_view key, const Value& value) {
  Preferences::SetString(key, ToJson(value));
}

}  // namespace fh
