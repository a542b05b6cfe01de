// The first venue played by autoplay up to its first rebirth, on three seeds, against what
// tests/play/replays/ has recorded. A change to a price, an output or a time that moves a milestone or a
// longest wait fails here until it is recorded on purpose: tools/record_replays plays them again, writes them
// and shows the difference.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "game/game_test.h"
#include "playtest/autoplay/autoplay.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

constexpr double kLongestRun = 3 * 60 * 60;
constexpr const char* kFirstRebirth = "Rebirth2";

// In whole game seconds, as playtest's autoplay answers.
std::string RecordOf(const AutoplayReport& report, int seed) {
  std::string text =
      fmt::format("# Seed {}: autoplay from a new game to the first rebirth, in game seconds.\n", seed);
  for (const auto& [name, second] : report.milestones)
    text += fmt::format("{}\t{}\n", name, std::lround(second));
  text += fmt::format("longestWait\t{}\n", std::lround(report.longestWait));
  text += fmt::format("longestFirstWait\t{}\n", std::lround(report.longestFirstWait));
  return text;
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

class EconomyReplay : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EconomyReplay, TheFirstVenueKeepsItsPace) {
  options.fps = 10;
  options.seed = GetParam();
  StartAsIs();
  const AutoplayReport report = RunAutoplay(Game(), kLongestRun, kFirstRebirth);
  ASSERT_FALSE(report.milestones.empty());
  ASSERT_EQ(report.milestones.back().first, kFirstRebirth) << "not reached in " << kLongestRun << " s";

  const std::string played = RecordOf(report, GetParam());
  const fs::path file =
      fs::path(Assets::Folder()) / fmt::format("../tests/play/replays/seed-{}.txt", GetParam());
  if (std::getenv("FIELDHOUSE_RECORD_REPLAYS") != nullptr) {
    std::ofstream(file) << played;
    return;
  }
  EXPECT_EQ(ReadFile(file), played)
      << "A change of pace made on purpose is recorded with tools/record_replays.";
}

INSTANTIATE_TEST_SUITE_P(Recorded, EconomyReplay, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& seed) {
                           return fmt::format("Seed{}", seed.param);
                         });

}  // namespace
}  // namespace fh
