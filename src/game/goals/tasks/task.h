// What achievements and the tasks of the seven-day activity have in common. No progress is stored: it is read
// from the saved game whenever it is asked for, so it falls again with whatever a rebirth resets.
#pragma once

#include <string>

#include "game/sports/sport_enum.h"

namespace fh {

struct DRSevenActivityTaskConfig;
struct DRTask;

// The numbers are those of the tables. Videos, campaigns, trainings and matches count only from the opening
// of the seven-day activity.
enum class TaskType {
  VendingCollections = 1,
  SportLevel,
  SportPlaces,
  SportCustomers,
  Gates,
  LockerLevel,
  Rebirths,
  MarketingLevel,
  Videos,
  Campaigns,
  Trainings,
  TeamHired,
  TeamMatches,
  LoginDays,
  SportBuilt,
};

class Task {
 public:
  explicit Task(const DRTask& row);
  explicit Task(const DRSevenActivityTaskConfig& row);

  int Id() const { return id_; }
  TaskType Type() const { return type_; }
  // None for a kind that is about no sport.
  SportEnum Sport() const;
  // Diamonds for an achievement, points for a task of the seven days.
  int Reward() const { return reward_; }

  int Target() const { return parameter2_ > 0 ? parameter2_ : parameter1_; }
  // -1 for an unknown kind.
  int GetValue() const;
  bool IsAchieve() const { return GetValue() >= Target(); }
  // From 0 to 1.
  float GetProcessRatio() const;
  // "3/10"; never beyond the target.
  std::string GetProcessString() const;
  std::string GetTaskIntroduce() const;

 private:
  int id_;
  TaskType type_;
  int parameter1_;
  int parameter2_;
  int reward_;
  std::string introduce_;
};

}  // namespace fh
