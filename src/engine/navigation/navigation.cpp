/*
 * Holds the current grid, path finder and version for the run, and replaces them together when a
 * rebuild succeeds. Tick first answers the requests queued in earlier frames, then steps the
 * agents, so walkers plan on the new mesh in the same frame.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/run_state.h"
#include "engine/navigation/ground_grid.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_baker.h"
#include "engine/navigation/path_finder.h"
#include "engine/time/time.h"

namespace fh {
namespace {

struct Request {
  Ref<Referable> owner;
  Action done;
  std::int64_t frame;
};

struct State {
  GroundGrid grid;
  std::optional<PathFinder> finder;
  int version = 0;
  std::vector<Request> requests;
};

RunState<State> state;

// One bake answers all who asked before this frame. A failed one is logged, and they still hear of its end.
void AnswerRequests() {
  std::vector<Request>& requests = state->requests;
  // Requests are appended in frame order, so this splits them: with frames 7, 7, 8 during frame 8,
  // two are due.
  const auto later = std::ranges::find(requests, Time::Frame(), &Request::frame);
  const std::vector<Request> due(requests.begin(), later);
  if (due.empty()) return;
  // Taken off the queue before a callback runs, since a callback may call Rebuild and grow the
  // vector.
  requests.erase(requests.begin(), later);
  Guarded(nullptr, Navigation::RebuildNow);
  for (const Request& request : due) {
    if (request.owner && request.done) Guarded(request.owner.Get(), request.done);
  }
}

}  // namespace

void Navigation::Rebuild(Referable* owner, Action done) {
  state->requests.push_back({owner, std::move(done), Time::Frame()});
}

void Navigation::RebuildNow() {
  // Grid and mesh are both built before the state is touched, so a throw leaves the old ones and
  // their version in use.
  GroundGrid grid = GroundGrid::OfWorld();
  std::shared_ptr<dtNavMesh> mesh = BakeNavMesh(grid);
  state->finder = mesh ? std::optional(PathFinder(std::move(mesh))) : std::nullopt;
  state->grid = std::move(grid);
  ++state->version;
}

int Navigation::Version() { return state->version; }

bool Navigation::IsOnMesh(Vec3 point) { return state->finder && state->finder->IsOnMesh(point); }

NavPath Navigation::FindPath(Vec3 from, Vec3 to, AreaMask mask) {
  if (!state->finder) return {};
  NavPath path = state->finder->FindPath(from, to, mask);
  for (Vec3& corner : path.corners) corner.y = GroundHeight(corner);
  return path;
}

bool Navigation::CanReach(Vec3 from, Vec3 to, AreaMask mask) {
  // FindPath also accepts a start further off than kReach, so that case is ruled out first.
  return IsOnMesh(from) && FindPath(from, to, mask).isComplete;
}

float Navigation::GroundHeight(Vec3 point) { return state->grid.HeightAt(point).value_or(point.y); }

void Navigation::Tick() {
  AnswerRequests();
  NavMeshAgent::StepAll();
}

}  // namespace fh
