// What the user's environment says where no option does.
#pragma once

#include <string>

namespace fh {

// The locale's language, as a tag of Application::SystemLanguage().
std::string LanguageOfLocale();
// $XDG_DATA_HOME/fieldhouse. Throws std::runtime_error, for the player, when there is no home folder.
std::string DefaultProfile();

}  // namespace fh
