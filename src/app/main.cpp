#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/command_line.h"
#include "app/environment.h"
#include "app/main_loop.h"
#include "engine/platform/system.h"

namespace {

// Standard error is the whole story in a terminal; a game started from a desktop's menu has none.
int Fail(const std::string& message) {
  fmt::print(stderr, "fieldhouse: {}\n", message);
  fh::System::ShowError(message);
  return EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
  fh::Options options{.language = fh::LanguageOfLocale()};
  fh::CommandLine command_line("fieldhouse", "Fieldhouse, an idle game about growing a sports venue.",
                               options);
  if (const auto exit_code = command_line.Parse(count, arguments)) return *exit_code;

  try {
    if (options.profile.empty()) options.profile = fh::DefaultProfile();
    fh::PlayInWindow(options);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return EXIT_SUCCESS;
}
