// A sport played in groups. From its first customer on it runs game after game: a pause, the choice of
// players from the head of the queue, their walk to their spots, a show in which one entity plays them all
// while they are hidden, the payment, and their way out.
#pragma once

#include "game/sports/building/base_sport.h"
#include "game/sports/building/base_sport_line_up_point.h"

namespace fh {

class BoxCollider;
class MultiSportAnimationsEntityLogic;
class SportTimeText;

class BaseMultiSport : public BaseSport {
 public:
  enum class MultiSportStage { None, Wait, WaitForJoin, Sporting, SportingEnd, GoOut, End };

  void GoTo(Ref<Customer> customer) override;
  void Clear() override;

  // Seconds between two games.
  float WaitingTime() const;
  MultiSportStage SportStage() const { return sport_stage_; }
  // From the choice of the players until they are sent out.
  bool IsSporting() const { return !m_SportCustomers.empty(); }
  int SportingNum() const { return static_cast<int>(m_SportCustomers.size()); }
  // Seconds since the show began; -1 outside a show.
  float SportedTime() const;

  // For the queue and the places.
  void CheckDelayCoroutine();
  // Whether this is a player of the coming game, who may leave the queue now.
  bool CanSport(const Customer& customer) const;
  std::optional<Vec3> GetSportPointDestination(const Customer& customer) const;
  void OnCustomerArriveSportPoint() { ++arrivedCustomerNum; }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;

 protected:
  struct Player {
    Ref<Customer> customer;
    Vec3 spot;
  };

  // Where player `index` of the game stands: by default, where their figure will.
  virtual Vec3 SpotOf(int index) const;
  void UpdateArtOnOpend(const DRSportStage& stage) override;
  void UpdateArtOnClosed() override;

  // In the order of the queue.
  std::vector<Player> m_SportCustomers;

 private:
  Routine PlayGames();
  // Leaves no players when the sport has no show for their number.
  Routine DelayToDoSporting();
  Routine DoSporting();
  Routine Sporting(float time);
  Routine DoAllChangeEffect(float time);
  void PayAll() const;
  void OnAllSportEnd();
  void ForgetGame();

  void SetFastExerciseShown(bool is_shown) override;
  void SetShowAnimated(bool is_animated);
  void HideShow();
  void Fire(MultiSportDetailedStage stage) const;
  void AllChange() const;
  void PuffAtAll() const;
  void SetAllVisible(bool is_visible) const;

  Ref<Object> fastExerciseEffect;
  Ref<SportTimeText> timeText;

  Ref<BoxCollider> boxCollider;
  Ref<MultiSportAnimationsEntityLogic> animationsEntityLogic;
  MultiSportStage sport_stage_ = MultiSportStage::None;
  int arrivedCustomerNum = 0;
  std::optional<double> _sportingTime;
  bool IsShowAnimation = false;
};

class BaseMultiSportPoint : public BaseSportPoint {
 public:
  // A customer without a spot in the coming game goes on, angry.
  void GoTo(Ref<Customer> customer) override;

  void Describe(Fields& fields) override;

 private:
  Ref<BaseMultiSport> multiSport;
};

class BaseMultiSportLineUpPoint : public BaseSportLineUpPoint {
 public:
  void Describe(Fields& fields) override;

 private:
  Routine IsArrived(Ref<Customer> customer) override;

  Ref<BaseMultiSport> multiSport;
};

}  // namespace fh
