// A NavMeshAgent walks its object over the navigation mesh, turning to face where it goes. It never steps
// past a corner however long the frame, ends exactly on a target that can be reached, passes through other
// agents, and finds its way anew when the mesh is rebuilt or its object is moved. Standing, it leaves the
// object alone.
#pragma once

#include <optional>

#include "engine/navigation/navigation.h"
#include "engine/objects/component.h"

namespace fh {

class NavMeshAgent final : public Component {
 public:
  // Metres, and degrees, a second.
  float speed = 3;
  float angularSpeed = 540;
  // A change during a walk is followed if the destination can still be reached under it.
  AreaMask areaMask = kAllAreas;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  // Forgets the destination.
  void OnDisable() override;

  // Starts to walk, also after Stop(). Does nothing while disabled.
  void SetDestination(Vec3 destination);
  // Stands where it is and forgets the destination.
  void Stop();
  // Stops, and puts the object there.
  void Warp(Vec3 position);

  // Also while it waits as near as it can get to a destination that cannot be reached.
  bool HasDestination() const { return destination_.has_value(); }
  bool IsOnNavMesh() const;

 private:
  friend class Navigation;

  static void StepAll();
  void Step(float seconds);
  void Plan(Vec3 from);
  void BeginLeg(Vec3 from);
  void Turn(float seconds);

  std::optional<Vec3> destination_;
  // The corners still ahead, the next one last.
  std::vector<Vec3> corners_;
  // Degrees about Y: where it faces, and where the next corner lies.
  float heading_ = 0;
  float bearing_ = 0;
  // What the corners were found for.
  std::optional<int> planned_version_;
  AreaMask planned_mask_ = kAllAreas;
  Vec3 expected_position_{};
  // The mask that held when the destination was set.
  AreaMask granted_mask_ = kAllAreas;
};

}  // namespace fh
