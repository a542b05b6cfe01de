#include "game/sports/duels/duel_sport.h"

#include "game/venue/customers/customer.h"

namespace fh {

void DuelSportPoint::Describe(Fields& fields) {
  BaseMultiSportPoint::Describe(fields);
  FIELD(exitCustomerPoint);
}

void BaseDuelSport::OnEnable() {
  BaseMultiSport::OnEnable();
  GameEntry::Event().Subscribe(this, &BaseDuelSport::OnSportStateChange);
}

void BaseDuelSport::OnDisable() {
  BaseMultiSport::OnDisable();
  GameEntry::Event().UnsubscribeAll(this);
}

// The players are out of sight during the show, so nobody sees them climb out.
void BaseDuelSport::OnSportStateChange(const MultiSportStageChangeEventArgs& args) {
  if (args.SportEnum != SportEnum() || args.Stage != MultiSportDetailedStage::Show) return;
  for (int index = 0; const Player& player : m_SportCustomers) {
    player.customer->GetObject().SetPosition(
        SportPoints()[index++].As<DuelSportPoint>()->ExitCustomerPoint());
  }
}

}  // namespace fh
