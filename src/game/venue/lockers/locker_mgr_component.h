// Owns the lockers. A customer holds one from being sent to it until having changed back, so everybody
// returns to their own; with none free, newcomers wait in line, and nobody passes those who wait.
#pragma once

#include <vector>

#include "framework/framework_component.h"

namespace fh {

class Customer;
class Locker;
struct DRLockerData;

class LockerMgrComponent : public FrameworkComponent {
 public:
  // The row of the current level, or the nearest that there is.
  const DRLockerData& GetLevelRow() const;
  int GetMaxLv() const;
  int GetLockerNum() const;
  // Counts those who have finished changing, not those on their way.
  int GetUsedLockerNum() const { return m_ClosedCount; }

  // 0 at the last level.
  double GetUpgradePrice() const;
  bool CanUpgrade() const;
  // Pays for the next level, with touch input off until its lockers stand. False when it cannot.
  bool Upgrade();

  // Shows the art of the current level and, once that has loaded, unlocks its lockers and calls back.
  void UpdateAll(Action callback);
  // For a rebirth: ends every change of clothes and forgets every locker, until the next UpdateAll().
  void ClearAllLocker();

  // To a locker, or to the line for one.
  void GoTo(Ref<Customer> customer);
  // One must be free.
  void GoToLocker(Ref<Customer> customer);
  // For a customer who appears already changed. With no locker free it goes without.
  void AddUsedLocker(Ref<Customer> customer);
  // Back to its own locker, to change and leave.
  void GoOut(Ref<Customer> customer);

  bool CheckOccupyLocker(Ref<Customer> customer) const { return static_cast<bool>(GetLocker(customer)); }
  Ref<Locker> GetLocker(Ref<Customer> customer) const;
  bool IsLockersAllFull() const { return free_lockers_.empty(); }
  // Somebody waits in a line.
  bool NeedLineUp() const;

  // Flies the camera to the locker room; the second also opens its form.
  void FocusCamera() const;
  void ShowForm() const;

 private:
  struct Binding {
    Ref<Customer> customer;
    Ref<Locker> locker;
  };

  using Change = Routine (LockerMgrComponent::*)(Ref<Customer>, Ref<Locker>);

  void UpdateLockersState();
  void UpdateLockersEmptyNum() const;
  void CountClosed(int change);
  void GoToLineUp(Ref<Customer> customer) const;
  Ref<Locker> BindFreeLocker(Ref<Customer> customer);
  void WalkToOwnLocker(Ref<Customer> customer, Change change);
  Routine ChangeIn(Ref<Customer> customer, Ref<Locker> locker);
  Routine ChangeBack(Ref<Customer> customer, Ref<Locker> locker);

  std::vector<Ref<Locker>> free_lockers_;
  std::vector<Binding> m_CustomerLockerDict;
  int m_ClosedCount = 0;
};

}  // namespace fh
