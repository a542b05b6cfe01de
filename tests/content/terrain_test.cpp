/*
 * Makes sure that the scenery of each rebirth level leaves the walkable areas free. The areas come
 * from the Lua plan and become boxes at walking height, the level's terrain template is built
 * without a running game, and the vertices of its meshes are tested against those boxes in world
 * space. Lots of sports count only on levels where the sport can be built.
 */
#include <fmt/core.h>

#include <set>

#include "content/content_test.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/mesh_renderer.h"
#include "engine/templates/lua_reader.h"
#include "game/foundation/tables/asset_rows.h"
#include "game/foundation/tables/progression_rows.h"
#include "game/foundation/tables/sport_info_rows.h"
#include "game/foundation/utilities/asset_utility.h"
#include "game/sports/sport_enum.h"

namespace fh {
namespace {

// From above a kerb to above a person's head.
constexpr float kAnkle = 0.3f;
constexpr float kHead = 1.9f;
// Walkers keep this far from the edge of their ground, so a leaf may hang over it.
constexpr float kMargin = 0.35f;

// An area of the plan.
struct Ground {
  // Shrinks the area by the margin on all four sides: x0 = 0 and x1 = 10 give 0.35 to 9.65. In
  // height the box spans kAnkle to kHead, so low kerbs and high branches do not count.
  Ground(std::string_view its_name, const Value& area)
      : name(its_name),
        least(area["x0"].AsFloat() + kMargin, kAnkle, area["z0"].AsFloat() + kMargin),
        most(area["x1"].AsFloat() - kMargin, kHead, area["z1"].AsFloat() - kMargin) {}

  // The comparison is strict, so a point exactly on the border does not block.
  bool IsBlockedBy(Vec3 point) const {
    return glm::all(glm::greaterThan(point, least)) && glm::all(glm::lessThan(point, most));
  }

  std::string name;
  // Opposite corners of the box. If an area is narrower than twice the margin, least exceeds most
  // and no point is inside.
  Vec3 least, most;
};

// Puts the paths beside the named areas in one table, so a path must not share a name with one of
// them or it would replace it.
constexpr char kPlanSource[] = R"(
  local plan = require "Kit.plan"
  local public = { pavement = plan.pavement, forecourt = plan.forecourt, street = plan.street,
    lockers = plan.lockers, office = plan.office }
  for name, path in pairs(plan.paths) do public[name] = path end
  return { public = public, sports = plan.sports }
)";

TEST_F(Content, NoTerrainStandsOnAPathOrOnTheLotOfASportThatCanBeBuilt) {
  const Value plan = LuaReader().Run(kPlanSource, "plan");
  for (const DRRebronData& level : Table<DRRebronData>()) {
    std::vector<Ground> grounds;
    for (const auto& [name, area] : plan["public"].Members()) grounds.emplace_back(name, area);
    for (const SportEnum sport : kAllSports) {
      // A sport with UnlockRebronNum 2 has its lot kept free from level 3 on.
      if (level.Id > Table<DRSportUnlock>().GetDataRow(SportNumber(sport))->UnlockRebronNum)
        grounds.emplace_back(SportName(sport), plan["sports"][SportName(sport)]);
    }

    const std::string name = Table<DREntity>().GetDataRow(level.EntityId)->AssetName;
    Object* terrain = Build(AssetUtility::GetEntityAsset("Terrain/" + name));
    // Fatal, because the terrain is dereferenced below.
    ASSERT_NE(terrain, nullptr);
    std::set<std::string> blocked;
    for (const MeshRenderer* renderer : terrain->GetAllInChildren<MeshRenderer>()) {
      const Object& object = renderer->GetObject();
      // Vertices are what is tested, not the surfaces between them.
      for (const Vec3 corner : renderer->SharedMesh()->Data().positions) {
        const Vec3 point = TransformPoint(object.WorldMatrix(), corner);
        for (const Ground& ground : grounds) {
          if (!ground.IsBlockedBy(point)) continue;
          // The set folds the many vertices of one object into a single line for each ground that
          // it blocks.
          blocked.insert(
              fmt::format("{} from {:.0f}, {:.0f}", ground.name, object.Position().x, object.Position().z));
        }
      }
    }
    EXPECT_THAT(blocked, testing::IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace fh
