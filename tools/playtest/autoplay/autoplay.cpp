#include "playtest/autoplay/autoplay.h"

#include <fmt/format.h>

#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/building/base_sport_line_up_point.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/shopping.h"
#include "playtest/game_access.h"
#include "playtest/guide.h"
#include "playtest/playtest_error.h"

namespace fh {
namespace {

// Between two moves, and between two looks at the prices while saving up.
constexpr double kMoveSeconds = 0.2;
constexpr double kSavingSeconds = 4;
constexpr double kStuckSeconds = 180;
// With this many times the price in the wallet, a button that repeats is held.
constexpr double kPlenty = 40;

SettingMgrComponent& Saved() { return GameEntry::SettingMgr(); }

// It changes with everything that is bought for gold.
int LevelsBought() {
  int levels = Saved().Locker.m_Lv + Saved().Marketing.m_Lv;
  for (const GateSetting& gate : Saved().GateGroup.openedGates) levels += gate.lv;
  for (const SportEnum sport : Saved().SportGroup.m_OpenedSports) {
    const SportBaseSetting& setting = *Saved().GetSportSetting(sport);
    levels += setting.m_Lv + setting.m_SportNum + setting.m_TimeLv;
  }
  return levels;
}

std::vector<std::string> MilestonesReached() {
  std::vector<std::string> names;
  for (const SportForeverSetting& sport : Saved().Common.SportForeverSettings) {
    if (sport.isFirstBuild) names.emplace_back(SportName(sport.sportEnum));
  }
  for (int lv = 2; lv <= Saved().Common.RebronLv; ++lv) names.push_back(fmt::format("Rebirth{}", lv));
  return names;
}

// Empty when the places of the newest sport, which earns nearly everything, are what is short.
std::string Bottleneck() {
  if (GameEntry::LockerMgr().NeedLineUp()) return "lockers";
  const GateMgrComponent& gates = GameEntry::GateMgr();
  if (gates.GetAllWaitNum() >= GateMgrComponent::kBusyWaitNum * gates.GetOpenedNum()) return "gates";
  const Ref<BaseSport> newest = GameEntry::SportsMgr().GetSport(Saved().SportGroup.m_OpenedSports.back());
  return newest && newest->LineUpPoint().LineUpNum() == 0 ? "marketing" : "";
}

class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver), hands_(driver) {}

  AutoplayReport Play(double seconds, std::string_view until) {
    for (end_ = Time::Now() + seconds; Time::Now() < end_ && std::ranges::count(milestones_, until) == 0;) {
      if (FollowTheHand(driver_)) {
        aim_.reset();
      } else if (EventSystem::IsInputOn() && !GameEntry::UI().IsAnyUIFormLoading()) {
        Move();
      }
      driver_.Wait(std::max(kMoveSeconds, driver_.FrameSeconds()));
      TakeNotes();
      if (Time::Now() - last_at_ease_ > kStuckSeconds)
        throw PlaytestError("stuck in {}", fmt::join(OpenFormNames(), ", "));
    }
    return report_;
  }

 private:
  void Move() {
    if (!aim_ && MainTaskMgr::Instance()->CanGetCur()) return hands_.ClaimMainTask();
    if (!aim_) aim_ = ChooseCoach();
    if (!aim_) aim_ = SaveUp();
    if (!aim_) return;
    last_ = aim_;
    hands_.Buy(*aim_, Saved().Common.goldcoin > kPlenty * aim_->price);
  }

  // The best purchase if the gold is there or soon comes. Meanwhile whatever has popped up stays.
  std::optional<Purchase> SaveUp() {
    const std::optional<Purchase> best = ChooseForGold(last_);
    const auto can_pay = [&] { return best && Saved().Common.goldcoin >= best->price; };
    if (can_pay()) return best;
    last_at_ease_ = Time::Now();
    return driver_.WaitUntil(can_pay, std::min(kSavingSeconds, end_ - Time::Now())) ? best : std::nullopt;
  }

  void TakeNotes() {
    const double seconds = Time::Now() - std::exchange(last_notes_, Time::Now());
    if (const std::string cause = Bottleneck(); !cause.empty()) report_.heldBack[cause] += seconds;
    const double wait = Time::Now() - last_purchase_;
    report_.longestWait = std::max(report_.longestWait, wait);
    if (Saved().Common.RebronLv == 1) report_.longestFirstWait = report_.longestWait;

    const bool has_bought = LevelsBought() != levels_;
    const bool has_diamonds_changed = Saved().Common.diamond != diamonds_;
    levels_ = LevelsBought();
    diamonds_ = Saved().Common.diamond;
    if (has_bought) last_purchase_ = Time::Now();
    if (!has_bought && !has_diamonds_changed) return;
    aim_.reset();
    last_at_ease_ = Time::Now();
    report_.mostPeople = std::max(report_.mostPeople, ShownPeopleCount());
    for (std::string& name : MilestonesReached()) {
      if (std::ranges::count(milestones_, name) > 0) continue;
      report_.milestones.emplace_back(name, Saved().Common.GameSeconds);
      milestones_.push_back(std::move(name));
    }
  }

  Driver& driver_;
  Hands hands_;
  AutoplayReport report_;
  double end_ = 0;
  // What it has the money for and is on its way to buy.
  std::optional<Purchase> aim_;
  std::optional<Purchase> last_;

  std::vector<std::string> milestones_ = MilestonesReached();
  int levels_ = LevelsBought();
  int diamonds_ = Saved().Common.diamond;
  double last_notes_ = Time::Now();
  double last_purchase_ = Time::Now();
  // When it last bought something or had nothing to do.
  double last_at_ease_ = Time::Now();
};

}  // namespace

AutoplayReport RunAutoplay(Driver& driver, double seconds, std::string_view until) {
  if (!IsPlaying()) throw PlaytestError("play has not begun");
  return Player(driver).Play(seconds, until);
}

}  // namespace fh
