/*
 * Moves each enabled agent that has a destination once per StepAll, as far along its path as speed
 * and frame time allow. SetDestination only records the goal; the next Step finds its plan stale,
 * searches, and then consumes corners from the back of the list. Arriving clears the destination,
 * which takes the agent out of later steps.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>

#include "engine/core/run_state.h"
#include "engine/objects/roster.h"
#include "engine/time/time.h"

namespace fh {
namespace {

// Further than this from where its last step left it, the object has been moved by someone else.
constexpr float kDisplaced = 0.05f;
// The last of a walk is taken without turning, so that its owner may already turn it to its place.
constexpr float kLastStep = 0.25f;

RunState<Roster<NavMeshAgent>> agents;

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void NavMeshAgent::Describe(Fields& fields) {
  FIELD(speed);
  FIELD(angularSpeed);
  FIELD(areaMask);
  HANDLER(SetDestination);
}

void NavMeshAgent::OnEnable() { agents->Add(*this); }

void NavMeshAgent::OnDisable() {
  agents->Remove(*this);
  Stop();
}

void NavMeshAgent::SetDestination(Vec3 destination) {
  if (!IsActiveAndEnabled()) return;
  destination_ = destination;
  granted_mask_ = areaMask;
  // An empty version equals no real one, so the next Step plans even if mesh, mask and place are
  // unchanged.
  planned_version_.reset();
}

void NavMeshAgent::Stop() { destination_.reset(); }

void NavMeshAgent::Warp(Vec3 position) {
  Stop();
  GetObject().SetPosition(position);
}

bool NavMeshAgent::IsOnNavMesh() const {
  return IsActiveAndEnabled() && Navigation::IsOnMesh(GetObject().Position());
}

void NavMeshAgent::StepAll() {
  agents->ForEach([seconds = Time::Delta()](NavMeshAgent& agent) {
    if (agent.destination_ && agent.speed > 0) agent.Step(seconds);
  });
}

void NavMeshAgent::Step(float seconds) {
  Vec3 position = GetObject().Position();
  if (planned_version_ != Navigation::Version() || planned_mask_ != areaMask ||
      HorizontalDistance(position, expected_position_) > kDisplaced) {
    Plan(position);
  }

  const float stride = speed * seconds;
  float left = stride;
  while (!corners_.empty()) {
    const Vec3 leg = Flat(corners_.back() - position);
    const float length = glm::length(leg);
    if (length > left) {
      position += leg * (left / length);
      if (corners_.size() > 1 || length > kLastStep) Turn(seconds);
      break;
    }
    // With a stride of 0.5 and a corner 0.2 away, 0.3 remains for the next leg.
    left -= length;
    // Copying x and z from the corner, rather than adding up steps, is what lets the arrival test
    // compare with exactly 0.
    position = {corners_.back().x, position.y, corners_.back().z};
    corners_.pop_back();
    BeginLeg(position);
  }

  // Without a way there, it waits with its destination for the next rebuild.
  const bool has_arrived = HorizontalDistance(position, *destination_) == 0;
  const float ground = Navigation::GroundHeight(position);
  // Height follows the ground by at most one stride a step, and snaps to it only on arrival.
  position.y = has_arrived ? ground : MoveTowards(position.y, ground, stride);
  GetObject().SetPosition(position);
  expected_position_ = position;
  if (has_arrived) Stop();
}

void NavMeshAgent::Plan(Vec3 from) {
  NavPath path = Navigation::FindPath(from, *destination_, areaMask);
  if (!path.isComplete && areaMask != granted_mask_) {
    path = Navigation::FindPath(from, *destination_, areaMask | granted_mask_);
  }
  // Reversed, so that passing a corner is a cheap pop_back.
  corners_.assign(path.corners.rbegin(), path.corners.rend());
  planned_version_ = Navigation::Version();
  planned_mask_ = areaMask;
  heading_ = YawOf(GetObject().Forward());
  BeginLeg(from);
}

void NavMeshAgent::BeginLeg(Vec3 from) {
  if (corners_.empty()) return;
  // Keeps the bearing within 180 degrees of the heading, so the turn takes the short way: heading
  // 170 and a corner at yaw -170 give 170 + 20 = 190.
  bearing_ = heading_ + std::remainder(YawOf(corners_.back() - from) - heading_, 360.f);
}

void NavMeshAgent::Turn(float seconds) {
  if (heading_ == bearing_) return;
  heading_ = MoveTowards(heading_, bearing_, angularSpeed * seconds);
  GetObject().SetRotation(glm::angleAxis(glm::radians(heading_), kUp));
}

}  // namespace fh
