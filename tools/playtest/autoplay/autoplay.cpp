#include "playtest/autoplay/autoplay.h"

#include <fmt/format.h>

#include "engine/core/ref.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "framework/events/event_component.h"
#include "framework/forms/ui_component.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/common_setting.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/settings/sport_settings.h"
#include "game/foundation/settings/venue_settings.h"
#include "game/foundation/settings/wallet_events.h"
#include "game/foundation/tables/goal_rows.h"
#include "game/goals/maintasks/main_task_mgr.h"
#include "game/mainscreen/wheel/prize_wheel.h"
#include "game/sports/building/base_sport.h"
#include "game/sports/building/base_sport_line_up_point.h"
#include "game/sports/manager/sport_mgr_component.h"
#include "game/venue/gates/gate.h"
#include "game/venue/gates/gate_art_mgr.h"
#include "game/venue/gates/gate_line_up_point.h"
#include "game/venue/gates/gate_mgr_component.h"
#include "game/venue/lockers/locker_mgr_component.h"
#include "game/venue/queues/line_up_mgr_component.h"
#include "game/venue/queues/line_up_point.h"
#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/shopping.h"
#include "playtest/autoplay/venue_flow.h"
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
// A windfall's gold comes this soon after its tap, or the video brought none.
constexpr double kAwaitedSeconds = 15;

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

// What holds the venue back, as a player sees it: a line that is full, or else a sport left idle.
std::string Bottleneck() {
  const auto is_full = [](const LineUpPoint& line) { return line.LineUpIsFull(); };
  const auto locker_lines = GameEntry::LineUpMgr().GetLineUpPoints(LineUpPointEnum::Locker);
  if (std::ranges::any_of(locker_lines, [&](const Ref<LineUpPoint>& line) { return is_full(*line); }))
    return "lockers";
  // Newcomers take the shortest line, so they turn away only when every installed gate's is full.
  const int gates = GameEntry::GateMgr().GetOpenedNum();
  bool are_gates_full = gates > 0;
  for (int number = 1; number <= gates && are_gates_full; ++number) {
    const Ref<Gate> gate = GateArtMgr::GetGate(number);
    are_gates_full = gate && is_full(gate->Line());
  }
  if (are_gates_full) return "gates";
  for (const SportEnum sport : Saved().SportGroup.m_OpenedSports) {
    const Ref<BaseSport> building = GameEntry::SportsMgr().GetSport(sport);
    if (!building) continue;
    const BaseSportLineUpPoint& line = building->LineUpPoint();
    const bool is_idle = building->EmptySportPointNum() == std::ssize(building->OpendSportPoints()) &&
                         line.LineUpNum() == 0 && line.OccupyedCount() == 0;
    if (is_idle) return "marketing";
  }
  return "";
}

// Whether the wheel pays that much gold on some sector, now. A vending machine's gold flies in from a place
// too, and may land while the wheel turns or just after a spin that paid diamonds.
bool IsWheelGold(double gold) {
  constexpr int kMostSectors = 32;
  for (int sector = 0; sector < kMostSectors; ++sector) {
    const std::optional<WheelPrize> prize = PrizeWheel::PrizeOf(sector);
    if (prize && prize->kind == PrizeKind::Gold && std::abs(gold - prize->amount) <= 1e-3 * prize->amount + 1)
      return true;
  }
  return false;
}

// Notes the gold that flies in from a windfall just tapped. Income and claims fly in without a place, or with
// no windfall awaited. The wheel is awaited until gold of one of its prizes comes, or its time is up.
class WindfallLedger : public Referable {
 public:
  WindfallLedger(Hands& hands, std::vector<AutoplayReport::Windfall>& windfalls)
      : hands_(hands), windfalls_(windfalls) {
    GameEntry::Event().Subscribe<GoldUpdateEventArgs>(
        this, [this](const GoldUpdateEventArgs& change) { Note(change); });
  }

 private:
  void Note(const GoldUpdateEventArgs& change) {
    const double gain = change.m_Gold - std::exchange(gold_, change.m_Gold);
    if (hands_.Awaited().empty() || !change.m_Position || gain <= 0) return;
    if (hands_.Awaited() == "Turntable" && !IsWheelGold(gain)) return;
    if (Time::Now() - hands_.AwaitedSince() <= kAwaitedSeconds) {
      windfalls_.push_back({hands_.Awaited(), Saved().Common.GameSeconds, gain, VenueFlow::Current().Income(),
                            NextNewGoalPrice()});
    }
    hands_.ForgetAwaited();
  }

  Hands& hands_;
  std::vector<AutoplayReport::Windfall>& windfalls_;
  double gold_ = Saved().Common.goldcoin;
};

class Player {
 public:
  Player(Driver& driver, bool takes_videos)
      : driver_(driver), hands_(driver), ledger_(hands_, report_.windfalls), takes_videos_(takes_videos) {}

  AutoplayReport Play(double seconds, std::string_view until) {
    for (end_ = Time::Now() + seconds; Time::Now() < end_ && std::ranges::count(milestones_, until) == 0;) {
      if (FollowTheHand(driver_)) {
        // What the tutorial has tapped pays no windfall.
        hands_.ForgetAwaited();
        aim_.reset();
      } else if (EventSystem::IsInputOn() && !GameEntry::UI().IsAnyUIFormLoading()) {
        Move();
      }
      driver_.Wait(std::max(kMoveSeconds, driver_.FrameSeconds()));
      TakeNotes();
      if (Time::Now() - last_at_ease_ > kStuckSeconds)
        throw PlaytestError("stuck in {}", fmt::join(OpenFormNames(), ", "));
    }
    report_.videos = hands_.Videos();
    return report_;
  }

 private:
  void Move() {
    if (takes_videos_ && hands_.TakeVideo()) return;
    if (!aim_ && MainTaskMgr::Instance()->CanGetCur()) {
      NoteClaim(MainTaskMgr::Instance()->Current()->Id);
      return hands_.ClaimMainTask();
    }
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
    NoteHeldBack(seconds);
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

  // Claiming may take a few moves.
  void NoteClaim(int task) {
    if (!report_.claims.empty() && report_.claims.back().task == task) return;
    report_.claims.push_back({task, Saved().Common.GameSeconds, VenueFlow::Current().Income()});
  }

  void NoteHeldBack(double seconds) {
    const int rebirth = Saved().Common.RebronLv;
    if (rebirth != rebirth_) level_seconds_ = 0;
    rebirth_ = rebirth;
    std::vector<AutoplayReport::Stretch>& stretches = report_.stretches[rebirth];
    const auto index = static_cast<std::size_t>(level_seconds_ / AutoplayReport::kStretchSeconds);
    if (stretches.size() <= index) stretches.resize(index + 1);
    stretches[index].seconds += seconds;
    level_seconds_ += seconds;
    if (const std::string cause = Bottleneck(); !cause.empty()) stretches[index].heldBack[cause] += seconds;
  }

  Driver& driver_;
  Hands hands_;
  AutoplayReport report_;
  WindfallLedger ledger_;
  bool takes_videos_ = false;
  double end_ = 0;
  // What it has the money for and is on its way to buy.
  std::optional<Purchase> aim_;
  std::optional<Purchase> last_;

  std::vector<std::string> milestones_ = MilestonesReached();
  int levels_ = LevelsBought();
  int diamonds_ = Saved().Common.diamond;
  double last_notes_ = Time::Now();
  int rebirth_ = Saved().Common.RebronLv;
  // Played at this rebirth level since autoplay began.
  double level_seconds_ = 0;
  double last_purchase_ = Time::Now();
  // When it last bought something or had nothing to do.
  double last_at_ease_ = Time::Now();
};

}  // namespace

std::map<std::string, WindfallSummary> SummarizeWindfalls(
    const std::vector<AutoplayReport::Windfall>& windfalls) {
  std::map<std::string, WindfallSummary> summary;
  for (const AutoplayReport::Windfall& windfall : windfalls) {
    WindfallSummary& form = summary[windfall.form];
    const double minutes = windfall.income > 0 ? windfall.gold / windfall.income : 0;
    form.fewestMinutes = form.count == 0 ? minutes : std::min(form.fewestMinutes, minutes);
    form.mostMinutes = std::max(form.mostMinutes, minutes);
    if (windfall.nextPrice > 0)
      form.largestShare = std::max(form.largestShare, windfall.gold / windfall.nextPrice);
    ++form.count;
  }
  return summary;
}

AutoplayReport RunAutoplay(Driver& driver, double seconds, std::string_view until, bool takes_videos) {
  if (!IsPlaying()) throw PlaytestError("play has not begun");
  return Player(driver, takes_videos).Play(seconds, until);
}

}  // namespace fh
