// Play builds no template in a frame of its own once the templates have been prepared: not for the people,
// the vehicles, the games of a sport, the forms, nor the sport that is built next.
#include <chrono>
#include <thread>

#include "engine/templates/templates.h"
#include "framework/resources/resource_component.h"
#include "game/progression/administration/administration_mgr_component.h"
#include "game/progression/progression_test.h"

namespace fh {
namespace {

class PreparedTemplates : public ProgressionTest {
 protected:
  // Its files run on a thread of their own, which takes what time it takes.
  void WaitForThePreparing() {
    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (GameEntry::Resource().IsPreparing() && std::chrono::steady_clock::now() < patience) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(GameEntry::Resource().IsPreparing());
  }
};

TEST_F(PreparedTemplates, PlayingOpeningFormsAndBuildingTheNextSportBuildNothingAtOnce) {
  Stored().Arrow.m_Lv = 33;
  Start();
  WaitForThePreparing();
  const int built = Templates::BuiltAtOnce();

  Wait(60);
  Tap("HUDPanel/m_SignBtnObj");
  ASSERT_TRUE(WaitForForm("Sign"));
  Back();
  Gold() = GameEntry::AdminMgr().GetBuildPrice(SportEnum::Basketball);
  ASSERT_TRUE(GameEntry::AdminMgr().Build(SportEnum::Basketball, [] {}));
  ASSERT_TRUE(WaitUntil([] { return Sports().GetSport(SportEnum::Basketball) != nullptr; }));
  Wait(60);
  EXPECT_EQ(Templates::BuiltAtOnce(), built);
}

}  // namespace
}  // namespace fh
