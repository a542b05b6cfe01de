#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/command_line.h"
#include "app/environment.h"
#include "app/main_loop.h"

int main(int count, char** arguments) {
  fh::Options options{.profile = fh::DefaultProfile(), .language = fh::LanguageOfLocale()};
  fh::CommandLine command_line("fieldhouse", "Fieldhouse, an idle game about growing a sports venue.",
                               options);
  if (const auto exit_code = command_line.Parse(count, arguments)) return *exit_code;

  try {
    fh::PlayInWindow(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fieldhouse: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
