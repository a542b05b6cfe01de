/*
 * Builds the command-line parser, whose callbacks write straight into the caller's Options, and
 * turns a parse into a decision for main. Add wraps a yes-or-no callback so that a refused value
 * becomes a CLI validation error. Parse then gives nothing when the program should go on, or an
 * exit code when it should end. Defaults are whatever Options holds before parsing, so they have
 * to be filled in first.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/host/application.h"

namespace fh {
namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// A side that is not a number becomes 0 and so fails the lower limit: "540x960" passes, while
// "540x" gives 540 and 0 and is refused. Both limits are inclusive and hold for each side,
// whichever is longer.
bool TakeSize(std::string_view text, Options& options) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return false;
  options.width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
  options.height = ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  return std::min(options.width, options.height) >= kShortestSide &&
         std::max(options.width, options.height) <= kLongestSide;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string description, Options& options)
    : app_(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
  app_->set_version_flag("--version", std::string(Application::Version()), "Print the version and exit");
  // An empty folder is refused because main reads an empty profile as no choice and falls back to
  // the default.
  Add("--profile", "DIR", "The folder of the saved game", [&options](const std::string& folder) {
    options.profile = folder;
    return !folder.empty();
  });
  Add("--assets", "DIR", "The folder that holds GameMain/", [&options](const std::string& folder) {
    options.assets = folder;
    // With an error code, a folder that cannot be looked at counts as missing instead of throwing
    // out of the parser.
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(folder) / "GameMain", error);
  });
  // The check covers only a language typed here; the default from the locale may be another tag.
  app_->add_option("--language", options.language, "The language of the texts")
      ->check(CLI::IsMember({"en", "zh-Hans", "zh-Hant", "ja", "ko"}))
      ->type_name("");
  Add("--size", "WIDTHxHEIGHT", "The size of the picture in pixels",
      [&options](const std::string& size) { return TakeSize(size, options); });
  // The seed stays optional so that 0 is a seed like the others, distinct from none given.
  Add("--seed", "N", "Where the random numbers start", [&options](const std::string& seed) {
    options.seed = ParseNumber<std::uint64_t>(seed);
    return options.seed.has_value();
  });
  app_->add_option("--scene", options.scene, "Run this scene (or none) in place of the game")
      ->type_name("ASSET");
  app_->add_flag("--developer", options.developer, "Add the developer's panel and test buttons");
  // This acts during the parse and leaves no trace in Options.
  app_->add_flag_callback(
      "--verbose", [] { Log::SetLevel(LogLevel::Debug); }, "Log more than warnings and errors");
}

// CLI::App is only declared in the header, so the unique_ptr can be destroyed only here, where the
// type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::Add(std::string name, std::string value_name, std::string help,
                      std::function<bool(const std::string&)> take) {
  // Captures by copy, since the parser calls this long after Add's parameters are gone.
  const auto take_or_complain = [=](const std::string& value) {
    if (!take(value))
      throw CLI::ValidationError(name, fmt::format("cannot use '{}' ({}: {})", value, value_name, help));
  };
  app_->add_option_function<std::string>(name, take_or_complain, help)->type_name(value_name);
}

std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
  try {
    app_->parse(count, arguments);
    return std::nullopt;
  } catch (const CLI::Success& help_or_version) {
    // Help and version arrive as exceptions too. Success derives from ParseError, so it has to be
    // caught first or asking for help would count as bad usage.
    return app_->exit(help_or_version);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{0}: {1}. See {0} --help.\n", app_->get_name(), error.what());
    return kBadUsage;
  }
}

}  // namespace fh
