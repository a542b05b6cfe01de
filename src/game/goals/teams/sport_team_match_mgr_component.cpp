/*
 * Turns the saved cup and the clock into a stage, and carries one match at a time from line-up to
 * result. RefreshSchedule works out the stage, starting a new cup when the day has changed, and
 * brings the trainings up to date. BeginMatch fixes the line-up in running_, which holds back a
 * new cup until FinishMatch or AbandonMatch empties it. FinishMatch moves the saved cup on,
 * rewards or ends it, and refreshes the stage.
 */
#include "game/goals/teams/sport_team_match_mgr_component.h"

#include "engine/core/random.h"
#include "game/foundation/registry/game_entry.h"
#include "game/foundation/settings/reward_settings.h"
#include "game/foundation/settings/setting_mgr_component.h"
#include "game/foundation/tables/data_table_extension.h"
#include "game/foundation/utilities/time_utility.h"
#include "game/goals/teams/cup.h"
#include "game/goals/teams/team_roster.h"
#include "game/goals/teams/team_training.h"
#include "game/mainscreen/host/ads_mgr.h"

namespace fh {
namespace {

using TeamRoster::Saved;

// For rows that the cup cannot do without: a missing id throws here, with the table's name,
// instead of handing on a null.
template <class Row>
const Row& RequiredRow(int id) {
  const Row* row = Table<Row>().GetDataRow(id);
  if (row == nullptr) throw std::out_of_range(fmt::format("{} has no row {}", ClassName(typeid(Row)), id));
  return *row;
}

bool AreCupsOpen() {
  return Saved().UnlockDay >= 1 && !Saved().Teams.empty() &&
         TimeUtility::GetCurrentDays() >= Saved().UnlockDay;
}

// BeginMatch looks the number up as a row id and throws if there is none, so the ids must run from
// 1 without gaps.
void DrawFeature() { Saved().Feature = Random::Int(1, Table<DRTeamFeature>().Count() + 1); }

void ReportMatch(const SportTeamSetting& team, const std::string& property, int value) {
  AdsMgr::Instance()->TAEventPropertie(
      "gt_match",
      {{"teamid", std::to_string(TeamRoster::InfoOf(team).Index)}, {property, std::to_string(value)}});
}

// The silver cup for reaching the final becomes a gold one, and the star after a rank's last is the first of
// the next rank.
void Crown(SportTeamSetting& team) {
  ++team.GoldCup;
  team.SliverCup = std::max(0, team.SliverCup - 1);
  // With 3 stars per rank, rank 1 with 3 stars becomes rank 2 with 1 star. At the top rank with 3
  // stars nothing more is added but the gold cup.
  if (team.TeamRankStar < SportTeamMatchMgrComponent::kStarsPerRank) {
    ++team.TeamRankStar;
  } else if (team.TeamRank < TeamRoster::kTopRank) {
    ++team.TeamRank;
    team.TeamRankStar = 1;
  }
}

// Expects Cup::Advance to have run, so MatchStage is the round that the win led to, not the one
// just played.
void ApplyWin(SportTeamSetting& team) {
  SportTeamGroupSetting& cup = Saved();
  cup.MatchReadyTime = TimeUtility::Current() + SportTeamMatchMgrComponent::kRestSeconds;
  if (cup.MatchStage == Cup::kFinal) {
    ++team.SliverCup;
    cup.IsShowHonor = true;
  }
  if (cup.MatchStage == Cup::kOver) Crown(team);
  DrawFeature();
}

}  // namespace

void SportTeamMatchMgrComponent::RefreshSchedule() {
  stage_ = RefreshCup();
  for (SportTeamSetting& team : Saved().Teams) TeamTraining::BringUpToDate(team);
}

SportTeamMatchStage SportTeamMatchMgrComponent::RefreshCup() {
  SportTeamGroupSetting& cup = Saved();
  if (!AreCupsOpen()) {
    cup.IsDefeat = false;
    return SportTeamMatchStage::Close;
  }
  // A running match blocks the new cup, as its result must go to the cup that it began in. If the
  // day turns during a match, the cup starts at the first refresh after it.
  if (cup.MatchDay < TimeUtility::GetCurrentDays() && !running_) StartCup();
  // A defeat ends the cup in whatever round it came; without one, the stage must be past the final
  // and the last match finished.
  if (cup.IsDefeat || (cup.MatchStage >= Cup::kOver && cup.CurMatchFinished))
    return SportTeamMatchStage::MatchFinished;
  return SecondsUntilMatch() > 0 ? SportTeamMatchStage::CD : SportTeamMatchStage::Match;
}

void SportTeamMatchMgrComponent::StartCup() {
  SportTeamGroupSetting& cup = Saved();
  // Read before MatchType changes, because the turn is counted from the team of the last cup. It
  // is not null here: RefreshCup starts a cup only when there are teams.
  cup.MatchType = NextCupTeam()->SportType;
  cup.MatchDay = TimeUtility::GetCurrentDays();
  cup.MatchReadyTime = TimeUtility::Current();
  cup.MatchStage = Cup::kQuarterFinal;
  cup.CurMatchWins.emplace();
  cup.CurMatchFinished = false;
  cup.IsDefeat = false;
  cup.IsClickedResult = false;
  // Comes after MatchType is set, since it finds the team through CupTeam.
  GenerateMatchTeams();
}

void SportTeamMatchMgrComponent::GenerateMatchTeams() {
  const SportTeamSetting& team = *CupTeam();
  DrawFeature();

  // Positions in the team's own logo list, less the one that it wears. Each rival's pick is taken
  // out too, so no two in the cup look alike; the list must therefore be longer than the number of
  // rivals.
  std::vector<int> free_logos(TeamRoster::InfoOf(team).TeamLogo.size());
  std::iota(free_logos.begin(), free_logos.end(), 0);
  std::erase(free_logos, team.TeamLogo);
  for (int& logo : Saved().MatchTeamLogogs.emplace()) {
    logo = Random::Pick(free_logos);
    std::erase(free_logos, logo);
  }

  // Each rank has kFinal rows in a block, one for each opponent. The number is raised before use,
  // so rank 1 starts at row 1 and rank 2 at row kFinal + 1.
  int row_id = (team.TeamRank - 1) * Cup::kFinal;
  for (SportMatchTeamSetting& opponent : Saved().MatchTeams.emplace())
    opponent = Cup::DrawOpponent(RequiredRow<DRMatchTeamInformation>(++row_id));
}

SportTeamSetting* SportTeamMatchMgrComponent::CupTeam() const { return TeamRoster::Find(Saved().MatchType); }

SportTeamSetting* SportTeamMatchMgrComponent::NextCupTeam() const {
  if (Saved().Teams.empty()) return nullptr;
  SportTeamSetting* next = Saved().GetNextTeamSetting(Saved().MatchType);
  // After the last team the turn goes back to the first, which also plays the very first cup if
  // MatchType names no team yet.
  return next != nullptr ? next : &Saved().Teams.front();
}

double SportTeamMatchMgrComponent::SecondsUntilMatch() const {
  return std::max(0.0, Saved().MatchReadyTime - TimeUtility::Current());
}

bool SportTeamMatchMgrComponent::CheckTeamLogoIsUnlock(int logoId, int sportType) const {
  const SportTeamSetting* team = TeamRoster::Find(sportType);
  const DRTeamLogoUnlock* row = Table<DRTeamLogoUnlock>().GetDataRow(logoId);
  return team != nullptr && row != nullptr && team->TeamRank >= row->Grade;
}

std::optional<CupMatch> SportTeamMatchMgrComponent::BeginMatch() {
  // The stage may be up to one refresh old, and a training that has just ended should count in the
  // line-up.
  RefreshSchedule();
  SportTeamSetting* team = CupTeam();
  if (stage_ != SportTeamMatchStage::Match || team == nullptr) return std::nullopt;

  const SportTeamGroupSetting& cup = Saved();
  // The stages count from 1, so the first round meets the opponent at index 0.
  const SportMatchTeamSetting& opponent = cup.MatchTeams.value().at(cup.MatchStage - 1);
  const auto& feature = RequiredRow<DRTeamFeature>(cup.Feature);
  const Abilities own = Cup::Boosted(AbilitiesOf(*team), feature);
  const Abilities enemy = AbilitiesOf(opponent);
  // The full bar takes the largest of the three, so neither score runs past it: totals of 40 and
  // 55 with a MaxAbility of 50 give 55.
  running_ = {own, enemy, Cup::OpponentSlot(cup), std::max({Total(own), Total(enemy), opponent.MaxAbility}),
              &feature};

  // Reported with the team's first match of a day only, so MatchCount counts days with a match,
  // not matches.
  if (const int today = TimeUtility::GetCurrentDays(); team->MatchLogDay != today) {
    team->MatchLogDay = today;
    ReportMatch(*team, "match_time", ++team->MatchCount);
  }
  return running_;
}

bool SportTeamMatchMgrComponent::FinishMatch() {
  // Taking the match out first makes a second call return false, and lets the refresh below start
  // a new cup.
  const std::optional<CupMatch> match = std::exchange(running_, std::nullopt);
  if (!match || !AreCupsOpen()) return false;

  SportTeamGroupSetting& cup = Saved();
  // Kept before Advance changes the stage, because a defeat is reported with the round in which it
  // came.
  const int round = cup.MatchStage;
  cup.CurMatchFinished = true;
  Cup::Advance(cup);
  if (match->IsWin()) {
    ApplyWin(*CupTeam());
  } else {
    cup.IsDefeat = true;
    ReportMatch(*CupTeam(), "ranking", round);
  }
  // Only after the result is applied: if the day has turned, this already replaces the cup with
  // the next one.
  RefreshSchedule();
  SevenActivitySetting& activity = GameEntry::SettingMgr().SevenActivity;
  if (activity.IsOpen) ++activity.TeamMatchCount;
  return true;
}

}  // namespace fh
