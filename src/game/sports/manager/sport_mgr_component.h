// Knows every sport building and which of them are built. It sends each customer to the next sport, runs the
// speed-up boost, and holds the formulas for all that the sports pay and cost. A formula gives 0 for a sport
// that lacks a row it needs, and never an amount that is not finite.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/framework_component.h"
#include "game/sports/sport_enum.h"

namespace fh {

class BaseSport;
class Customer;

class SportMgrComponent : public FrameworkComponent {
 public:
  // The buildings.
  void RegistSport(BaseSport& sport);
  void AddOpenedSport(BaseSport& sport);
  void RemoveOpenedSport(BaseSport& sport);
  // Empty unless the sport is built and its art has been updated since.
  Ref<BaseSport> GetSport(SportEnum sport) const;
  // In the scene's order.
  const std::vector<Ref<BaseSport>>& OpenedSports() const { return m_OpenedSports; }
  SportEnum GetNextNeedOpenSport() const;
  // Rebuilds every building's art from the saved state, and calls back when all of it has loaded.
  void UpdateAll(Action callback);
  // Stops every game and the boost, for a rebirth.
  void Clear();
  void AllocSingleSportsHUDMesh();
  void ShowFamous();
  void ShowUpgradeForm(SportEnum sport);

  // To the next sport of its visit, or out when it has played them all.
  void GoTo(Ref<Customer> customer);
  // Of the built sports that it has not played, the first with the most room.
  Ref<BaseSport> GetLineUpMinSport(const Customer& customer) const;

  // The boost, which is offered once the venue is crowded.
  bool IsFastExercise() const { return m_IsFastExercise; }
  void SetFastExercise();
  void StopFastExercise();
  void UpdateAllFastExercise();
  void StartUpdateFastExerciseBtn(int time);
  void StopUpdateFastExerciseBtn();

  // Gold for one customer's game.
  double GetOneProfit(SportEnum sport) const;
  // With every place in use, by the table's times alone.
  double GetSportMinuteProfit(SportEnum sport) const;
  double GetAllMinuteProfitOfSports() const;
  // With the gates' tickets, in whole gold.
  double GetAllMinuteProfit() const;
  float GetCustomerMinuteVolume(SportEnum sport) const;
  // The places of all built sports.
  int GetAllOpenedSportVolume() const;
  // In the order of building.
  std::vector<int> GetAllSportLv() const;

  // Of the next level, place and time level.
  double GetUpgradePrice(SportEnum sport) const;
  double GetUpgradeNumPrice(SportEnum sport) const;
  double GetUpgradeTimePrice(SportEnum sport) const;

  float GetCoachProfitCoefficient(SportEnum sport) const;
  float GetCoachTimeCoefficient(SportEnum) const { return 1; }
  // What the coach and the time card leave of a table's time.
  float GetTimeFactor(SportEnum sport) const;

  // The serial id of each sport's famous athlete.
  std::map<SportEnum, int> FamousDict;
  std::optional<int> UpgradeFormSerialId;

 private:
  void UpdateFastExerciseBtn();
  void RestFastExercise();

  std::vector<Ref<BaseSport>> m_AllSports;
  std::vector<Ref<BaseSport>> m_OpenedSports;
  bool m_IsFastExercise = false;
};

}  // namespace fh
