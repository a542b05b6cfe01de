// A team trains one ability at a time, and every training that starts ends with exactly one point gained.
// Each day has some free trainings, and after those as many paid with a video.
#pragma once

#include "game/goals/teams/abilities.h"

namespace fh {

struct SportTeamSetting;

namespace TeamTraining {

inline constexpr double kSeconds = 180;
inline constexpr int kFreePerDay = 5;
inline constexpr int kVideosPerDay = 5;
inline constexpr int kSpeedUpDiamonds = 20;

// What the team's next training takes; None once the day's are used up.
enum class Price { Free, Video, None };

Price NextPrice(const SportTeamSetting& team);
// 0 when none runs.
double LeftSeconds(const SportTeamSetting& team);
inline bool IsRunning(const SportTeamSetting& team) { return LeftSeconds(team) > 0; }

// Renews the allowance on a new day, and completes a training whose time is up.
void BringUpToDate(SportTeamSetting& team);
// Uses up the next of the day's trainings; the caller has seen to the video. False when it cannot start.
bool Start(SportTeamSetting& team, TeamAbility ability);
// Ends a running training at once, for diamonds. False, with nothing taken, when it cannot.
bool SpeedUp(SportTeamSetting& team);

}  // namespace TeamTraining
}  // namespace fh
