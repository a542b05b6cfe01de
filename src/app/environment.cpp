/*
 * Works out the default language and save folder from environment variables, with the system's
 * user record as the last resort for a home folder.
 */
#include "app/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fh {
namespace {

// Unset and empty look alike to callers. The view points into the environment itself and owns
// nothing.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// From "zh_TW.UTF-8" and the like.
std::string TagOf(std::string_view locale) {
  // Cuts at the first separator: "C.UTF-8" gives "C" and so English, and "zh_CN.UTF-8" gives "zh"
  // and ends as zh-Hans.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "C" || language == "POSIX") return "en";
  if (language != "zh") return std::string(language);
  for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(traditional) != locale.npos) return "zh-Hant";
  }
  return "zh-Hans";
}

// Where HOME is unset, as under some service managers, the system's own record of the user says it.
std::filesystem::path HomeFolder() {
  if (const std::filesystem::path home = Variable("HOME"); home.is_absolute()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The strings of the entry lie in the buffer, so the path is copied out before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    if (const std::filesystem::path home = found->pw_dir; home.is_absolute()) return home;
  }
  throw std::runtime_error(
      "There is no home folder to keep the saved game in: HOME is not set, and the system names none for "
      "this user. Name a folder with --profile DIR.");
}

}  // namespace

std::string LanguageOfLocale() {
  // The first variable that is not empty decides, so LC_ALL overrides the others.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Variable(name).empty()) return TagOf(Variable(name));
  }
  return "en";
}

std::string DefaultProfile() {
  std::filesystem::path data = Variable("XDG_DATA_HOME");
  // A relative path is ignored like an unset one. The home folder is looked up only here, so its
  // absence does no harm when XDG_DATA_HOME serves.
  if (!data.is_absolute()) data = HomeFolder() / ".local/share";
  return data / "fieldhouse";
}

}  // namespace fh
