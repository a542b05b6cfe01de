/*
 * Checks the desktop host's videos, journal and links, and what the environment says of the
 * language and the profile folder. The Desktop tests call a host on a temporary profile and gather
 * its answers in a list; the Environment tests set variables and look at what the functions
 * return.
 */
#include "app/desktop_host.h"

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/child_process.h"
#include "app/environment.h"
#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/host/links.h"
#include "support/engine_test.h"
#include "support/environment_variable.h"

namespace fh {
namespace {

using testing::ElementsAre;

class Desktop : public EngineTest {
 protected:
  Desktop() {
    for (const char* message : {"RewardSuccess", "RewardFail"}) {
      Host::Listen(&host, message, [this, message](const std::string&) { answers.push_back(message); });
    }
  }

  TemporaryFolder profile;
  // Declared after `profile`, so the folder is there before the host and outlives it.
  DesktopHost host{profile.Path()};
  std::vector<std::string> answers;
};

TEST_F(Desktop, AVideoIsAnsweredOnceAndNeverInsideTheCall) {
  host.videoMode = VideoMode::Succeed;
  EXPECT_TRUE(Host::Ask("IsReadyReward"));
  Host::Call("ShowReward", {"speed"});
  EXPECT_TRUE(answers.empty());
  // The first video has no answer yet. It must still succeed, by the mode in force when it was
  // asked for.
  host.videoMode = VideoMode::Fail;
  Host::Call("ShowReward", {"speed"});
  Step(3);
  // The whole list is compared, so a second answer to either call would show.
  EXPECT_THAT(answers, ElementsAre("RewardSuccess", "RewardFail"));

  host.videoMode = VideoMode::NoneLoaded;
  EXPECT_FALSE(Host::Ask("IsReadyReward"));
  EXPECT_FALSE(Host::Ask("IsInterLoad"));
}

TEST_F(Desktop, TheJournalKeepsTheNewestCallsAsWholeLinesWithinItsLimit) {
  // The line break must be escaped in the journal, or it would split a call over two lines.
  const std::string payload = "{\"name\":\"two\nlines " + std::string(1000, 'x') + "\"}";
  // The payloads alone come to about three times the limit, so old calls have to be dropped on the
  // way.
  const int calls = 3 * HostJournal::kMostBytes / payload.size();
  for (int call = 1; call <= calls; ++call) Host::Call("TAEventPropertie", {std::to_string(call), payload});

  const std::string journal = ReadFile(profile / HostJournal::kFileName);
  EXPECT_LE(journal.size(), HostJournal::kMostBytes);
  // Dropping old calls must not empty the journal either.
  EXPECT_GT(journal.size(), HostJournal::kMostBytes / 3);
  std::istringstream lines(journal);
  Value last;
  // Each line goes through the parser, and the last one left must be the newest call.
  for (std::string line; std::getline(lines, line);) last = ParseJson(line);
  EXPECT_EQ(last["method"].AsString(), "TAEventPropertie");
  EXPECT_THAT(ValueOr(last["args"], std::vector<std::string>()), ElementsAre(std::to_string(calls), payload));
}

TEST_F(Desktop, OnlyWebAddressesReachTheBrowser) {
  std::filesystem::create_directory(profile / "GameMain");
  // One address that may be opened and three that may not: an empty one, a file, and one followed
  // by an option.
  std::ofstream(profile / "GameMain/links.json") << R"({"store": "https://example.org/a?b", "community": "",
      "privacy": "file:///etc/passwd", "promotion": "https://example.org --new-window"})";
  Assets::SetFolder(profile.Path());
  DesktopHost configured(profile.Path());
  std::vector<std::string> opened;
  configured.browser = [&](const std::string& address) { opened.push_back(address); };

  for (const std::string_view link : {"store", "community", "privacy", "promotion"}) {
    EXPECT_EQ(Links::Has(link), link == "store") << link;
    // Called even for links that Has denies, to show that Open refuses them by itself.
    Links::Open(link);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.org/a?b"));
}

TEST(Environment, TheLocaleGivesTheLanguage) {
  // Both come before LANG, so they are put out of the way: one empty, the other unset.
  const EnvironmentVariable all("LC_ALL", ""), messages("LC_MESSAGES", std::nullopt);
  // Chinese needs the region to tell its script. Elsewhere only the part before the region,
  // encoding or modifier counts, as in de_DE@euro, which gives de.
  const std::pair<const char*, const char*> cases[] = {
      {"", "en"},           {"C.UTF-8", "en"},          {"ja_JP.UTF-8", "ja"},      {"ko", "ko"},
      {"de_DE@euro", "de"}, {"zh_CN.UTF-8", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"}};
  for (const auto& [locale, tag] : cases) {
    const EnvironmentVariable language("LANG", locale);
    EXPECT_EQ(LanguageOfLocale(), tag) << locale;
  }
}

TEST(Environment, TheProfileIsInTheHomeFolderEvenWithoutHome) {
  const EnvironmentVariable data("XDG_DATA_HOME", std::nullopt);
  // Comes from the user database, which does not depend on HOME.
  const std::string home = getpwuid(getuid())->pw_dir;
  for (const std::optional<std::string>& variable :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    const EnvironmentVariable unset("HOME", variable);
    EXPECT_EQ(DefaultProfile(), home + "/.local/share/fieldhouse");
  }
  const EnvironmentVariable given("HOME", "/tmp/someone");
  EXPECT_EQ(DefaultProfile(), "/tmp/someone/.local/share/fieldhouse");
}

}  // namespace
}  // namespace fh
