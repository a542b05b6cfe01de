#include "app/environment.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fh {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// From "zh_TW.UTF-8" and the like.
std::string TagOf(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "C" || language == "POSIX") return "en";
  if (language != "zh") return std::string(language);
  for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(traditional) != locale.npos) return "zh-Hant";
  }
  return "zh-Hans";
}

}  // namespace

std::string LanguageOfLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Variable(name).empty()) return TagOf(Variable(name));
  }
  return "en";
}

std::string DefaultProfile() {
  std::filesystem::path data = Variable("XDG_DATA_HOME");
  if (!data.is_absolute()) data = std::filesystem::path(Variable("HOME")) / ".local/share";
  return data / "fieldhouse";
}

}  // namespace fh
