// A sport that each customer plays alone at a place of their own. A place is reserved before its customer
// walks in, so no second one is ever given it.
#pragma once

#include "game/sports/building/base_sport.h"
#include "game/sports/building/base_sport_line_up_point.h"

namespace fh {

class BaseSingleSport : public BaseSport {
 public:
  void GoTo(Ref<Customer> customer) override;
  bool GoToByFamous(Ref<Customer> famous) override;
  bool FamousGoToWaterDispenser(Ref<Customer> famous, CustomerAction callback) override;

  // Each says whether the customer got a place. The second gives none while anyone else is ahead.
  bool TryAdmit(Ref<Customer> customer);
  bool TryAdmitPastQueue(Ref<Customer> customer);

  // The end of a game at one of its places: first the payment, a moment later the way out.
  void Pay(const Customer& customer, const BaseSportPoint& place) const;
  void OnSportEnd(Ref<Customer> customer);

  void AllocHUDMesh() const;

 protected:
  void UpdateArtOnOpend(const DRSportStage& stage) override;
  void UpdateArtOnClosed() override;
  void SetFastExerciseShown(bool is_shown) override;
};

class BaseSingleSportLineUpPoint : public BaseSportLineUpPoint {
 public:
  void Describe(Fields& fields) override;

 private:
  bool MustQueue(Ref<Customer> customer) override { return !singleSport->TryAdmitPastQueue(customer); }
  Routine IsArrived(Ref<Customer> customer) override;

  Ref<BaseSingleSport> singleSport;
};

}  // namespace fh
