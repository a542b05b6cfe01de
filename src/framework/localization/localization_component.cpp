/*
 * Maps the system's language tag to the saved Language numbers.
 */
#include "framework/localization/localization_component.h"

#include "engine/host/application.h"

namespace fh {

Language LocalizationComponent::SystemLanguage() {
  // Tags are compared whole, so a longer one such as "en-US" would end as Unspecified.
  const std::string& tag = Application::SystemLanguage();
  if (tag == "en") return Language::English;
  if (tag == "zh-Hans") return Language::ChineseSimplified;
  if (tag == "zh-Hant") return Language::ChineseTraditional;
  if (tag == "ja") return Language::Japanese;
  if (tag == "ko") return Language::Korean;
  return Language::Unspecified;
}

}  // namespace fh
