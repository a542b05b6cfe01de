// The rules of the entrance gates: how fast they serve, what a ticket earns, what they cost, and which one a
// customer takes. Gates are numbered from 1 and installed in that order.
#pragma once

#include "framework/framework_component.h"

namespace fh {

class Gate;

class GateMgrComponent : public FrameworkComponent {
 public:
  // A line of this many counts as busy.
  static constexpr int kBusyWaitNum = 4;

  // The engine time at which play began.
  double StartTime = 0;

  // The opening rush, in which the gates let everybody straight through.
  bool IsLoginFast() const;
  // Fills the lines at the start of play, unless the venue is still small.
  void InitCustomers() const;
  // Reserves each gate's slot among the floating numbers, once the gates are shown.
  void AllocHUDMesh() const;

  // Customers per minute: of one gate, 0 unless it is installed; of all; and of a new one, without bonuses.
  float GetMinVolume(int gateId) const;
  float GetMinAllVolume() const;
  float GetNewGateVolume() const;
  double GetTicketPrice() const;
  double GetTicketMinuteProfit() const;

  int GetGateWaitNum(int gateId) const;
  int GetAllWaitNum() const;
  // The installed gate with the shortest line, the first of equals. Empty while no gate is shown.
  Ref<Gate> ChooseGate() const;

  // 0 for a gate that is not installed.
  int GetLv(int gateId) const;
  int GetLineUpMax(int gateId) const;
  int GetOpenedNum() const;
  // 0 when all are installed.
  int GetNextUnlockGateID() const;
  // How many sports must be built before it can be installed, and whether they are.
  int GetUnlockSportNum(int gateId) const;
  bool HasSportsFor(int gateId) const;
  // Every gate is installed and at the last level.
  bool IsAllMax() const;

  // 0 when there is nothing to buy.
  double GetUnlockPrice(int gateId) const;
  double GetUpgradePrice(int gateId) const;
  bool CanInstall(int gateId) const;
  bool CanUpgrade(int gateId) const;
  // Each pays, shows the result in the venue and reports it. False, and nothing changes, when it cannot.
  bool Install(int gateId);
  bool Upgrade(int gateId);

  // Flies the camera to the gates and opens their form.
  void ShowForm() const;
};

}  // namespace fh
