// One sport's building: its places, its queue, its ways in and out, and the art of its current stage. Old art
// stays until the new has loaded, so the lot is never bare.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/objects/component.h"
#include "game/sports/building/base_sport_point.h"
#include "game/venue/customers/customer.h"

namespace fh {

class BaseClickEventer;
class BaseSportLineUpPoint;
struct DRSportStage;
struct SportBaseSetting;

// Floating numbers start this far above the feet of whoever paid.
inline const Vec3 kAboveHead{0, 3, 0};

class BaseSport : public Component {
 public:
  virtual fh::SportEnum SportEnum() const = 0;
  SportBaseSetting& GetSetting() const;
  bool IsBuilt() const;
  // Seconds of one game; 0 without a row.
  float SportTime() const;

  // Calls back once all that it shows has loaded, or at once for a sport that is not built. One that is asked
  // for during another runs when that has finished.
  void UpdateArt(Action callback);
  // Stops every game and forgets the art updates under way, for a rebirth.
  virtual void Clear();
  // Shows the boost effect while the boost runs and the sport is built, and hides it otherwise.
  void RefreshFastExercise();

  // Takes in a customer who has been routed here.
  virtual void GoTo(Ref<Customer> customer) = 0;
  void GoToEnter(Ref<Customer> customer, CustomerAction callback);
  void GoToExit(Ref<Customer> customer, CustomerAction callback);

  // Each says whether the sport took the athlete. Only single sports do.
  virtual bool GoToByFamous(Ref<Customer> /*famous*/) { return false; }
  virtual bool FamousGoToWaterDispenser(Ref<Customer> /*famous*/, CustomerAction /*callback*/) {
    return false;
  }
  void ShowFamous();

  bool CheckSportPointOpen(int No) const;
  // Empty when all are taken.
  Ref<BaseSportPoint> GetFreeSportPoint() const;
  int EmptySportPointNum() const;
  // How many more customers it can take in its places and its queue; it may be negative.
  int EmptyOccupyNum() const;

  BaseSportLineUpPoint& LineUpPoint() const { return *lineUpPoint; }
  const std::vector<Ref<BaseSportPoint>>& SportPoints() const { return sportPoints; }
  const std::vector<Ref<BaseSportPoint>>& OpendSportPoints() const { return opendSportPoints; }
  const std::vector<Ref<Object>>& EnterPoints() const { return enterPoints; }
  const std::vector<Ref<Object>>& ExitPoints() const { return exitPoints; }
  const std::vector<Ref<Object>>& FamousRestPoints() const { return famousRestPoints; }
  BaseClickEventer& ClickEventer() const { return *clickEventer; }
  Vec3 Center() const;

  void ShowGrayModel(bool isGray) const;
  void PlayBuildingUpgradeAnimation() const;
  void PlayParticle() const;
  Vec3 UpgradeParticlePos() const { return upgradeParticleSystem->Position(); }

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // By now the bought places are active and the others not.
  virtual void UpdateArtOnOpend(const DRSportStage& stage) = 0;
  virtual void UpdateArtOnClosed() = 0;
  virtual void SetFastExerciseShown(bool is_shown) = 0;

  // Puts `next` in the slot. The art update waits for it, and only then hides what was there.
  void ReplaceEntity(std::optional<int>& slot, std::optional<int> next);

  // Sends a player who has finished on their way, by the water dispenser if they are thirsty and it is free.
  void Dismiss(Ref<Customer> customer, bool is_thirsty);
  // False when the sport has no dispenser, or someone is at it.
  bool SendToWater(Ref<Customer> person, CustomerAction callback);
  // For the record that outlasts rebirths.
  void CountCustomers(int customers, int most) const;

 private:
  struct ShownArt {
    bool Shows(int entity_id) const;

    std::optional<int> entityId;
    std::optional<int> serialId;
  };

  void ShowBuiltArt();
  void ShowEmptyLot();
  void OpenBoughtPlaces();
  void FinishArtUpdate();
  void DropArtUpdates();
  void Walk(const std::vector<Ref<Object>>& way, Ref<Customer> customer, CustomerAction callback);
  template <class T>
  T* BuildingPart() const;

  // In the order of their numbers.
  std::vector<Ref<BaseSportPoint>> sportPoints;
  Ref<BaseSportLineUpPoint> lineUpPoint;
  Ref<Object> upgradeParticleSystem;
  std::vector<Ref<Object>> enterPoints;
  std::vector<Ref<Object>> exitPoints;
  Ref<BaseClickEventer> clickEventer;
  std::vector<Ref<Object>> famousRestPoints;

  std::vector<Ref<BaseSportPoint>> opendSportPoints;
  bool hasWaterDispenser = false;  // someone is on the way to it, or at it

  ShownArt venue_;
  ShownArt beautify_;
  // The art update under way, if any: its callback, what it waits for and what it then hides.
  std::optional<Action> m_Callback;
  std::vector<int> m_EntityQueue;
  std::vector<int> replaced_;
  std::deque<Action> waiting_updates_;
};

// The building of one sport, for a base that needs no more than to be told which.
template <class Base, SportEnum kSport>
class SportOf : public Base {
 public:
  fh::SportEnum SportEnum() const final { return kSport; }
};

}  // namespace fh
