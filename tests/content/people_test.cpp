/*
 * Runs snippets of Lua against the kit that makes people and checks the outcome in the engine. One
 * test only reads meshes and counts triangles, while the others load objects, let time pass and
 * compare joints with the poses and paths that the snippet asked for.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/drawing/mesh.h"
#include "engine/templates/lua_reader.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using People = EngineTest;

TEST_F(People, EveryoneOfThePublicAndEverySpecialVisitorKeepsToTheBudgetOfTriangles) {
  LuaReader lua;
  // Returns a table from label to mesh, so that a failure can name the person. Each street variant
  // of a look appears twice, in street clothes and, with " changed" added, in sportswear.
  const Value meshes = lua.Run(R"(local people, meshes = require "Kit.people", {}
    for _, look in ipairs(people.looks) do
      for variant in ipairs(people.street[look]) do
        meshes[look .. variant] = people.in_street_clothes(look, variant).components[1].mesh
        meshes[look .. variant .. " changed"] = people.in_sportswear(look, variant).components[1].mesh
      end
    end
    for _, visitor in ipairs { "investor", "santa", "bodybuilder", "receptionist", "star" } do
      meshes[visitor] = people.body(require("Kit.visitors." .. visitor)).components[1].mesh
    end
    return meshes)",
                               "Test.lua");
  ASSERT_FALSE(meshes.Members().empty());
  for (const auto& [name, mesh] : meshes.Members()) {
    // Both bounds are inclusive, so 300 and 500 triangles still pass.
    EXPECT_THAT(Mesh::FromDescription(mesh)->TriangleCount(),
                testing::AllOf(testing::Ge(300), testing::Le(500)))
        << name;
  }
}

TEST_F(People, AFistGetsWhereThePoseReachesAndHoldsItsAim) {
  Object& person = Load(R"(local clips, poses = require "Kit.clips", require "Kit.poses"
    local pose = poses.with(poses.ready,
      { body = { 10, 30 }, reachR = { 0.3, 1.1, 0.4 }, aimR = { 1, 0, 0 } })
    return require("Kit.people").body { look = "WhiteMan",
      controller = clips.only(clips.sequence { { 0, pose }, { 1, poses.mirror(pose) } }) })");
  SkinnedMeshRenderer& body = person.Require<SkinnedMeshRenderer>();
  // Column 3 of the joint's matrix is its position and column 2 its z axis, which is the direction
  // of the aim.
  EXPECT_THAT(Vec3(body.JointMatrix("heldR")[3]), IsNear(Vec3(0.3f, 1.1f, 0.4f)));
  EXPECT_THAT(Vec3(body.JointMatrix("heldR")[2]), IsNear(kRight));
  // This is past the last key at 1 second, so the mirrored pose holds: the left hand has taken
  // over, and x changes sign in both the reach and the aim.
  Wait(1.1);
  EXPECT_THAT(Vec3(body.JointMatrix("heldL")[3]), IsNear(Vec3(-0.3f, 1.1f, 0.4f)));
  EXPECT_THAT(Vec3(body.JointMatrix("heldL")[2]), IsNear(-kRight));
}

TEST_F(People, ABallMeetsTheHandOfAnActorWhoRunsForItAndTheShowLoops) {
  Object& show =
      Load(R"(local clips, poses, shows = require "Kit.clips", require "Kit.poses", require "Kit.shows"
    local actor = shows.actor { at = { 4, 2 }, facing = 70 }
    actor:run(1, { 1, 0 }, { via = { { 3, 0 } } }):face(1.5, { 1, 9 }):pose(1.5, poses.leap)
    local ball = shows.ball { at = { 1, 0, 9 } }:wait(0.5):fly(1.5, actor:hands(1.5, "R"), 2)
    return { { name = "Ball", components = { { "Animator", controller = clips.only(ball:clip(4)) } } },
      { pos = actor.pos, rot = actor.rot,
        require("Kit.people").anyone(1, { controller = clips.only(actor:clip(4)) }) } })");
  Object& body = *show.Find("Body");
  Wait(1.5);
  EXPECT_THAT(body.Position(), IsNear(Vec3(1, 0, 0)));
  // The actor stands at x = 1, z = 0 and was told to face x = 1, z = 9, which is straight ahead.
  EXPECT_THAT(body.Forward(), IsNear(kForward));
  // The joint is relative to the body, so it is brought into the world before the ball is compared
  // with it.
  const Vec3 fist = body.ToWorld(body.Require<SkinnedMeshRenderer>().JointMatrix("heldR")[3]);
  EXPECT_THAT(show.Find("Ball")->Position(), IsNear(fist));
  // 1.5 + 2.49 = 3.99 seconds, just short of the 4 second clip's end. The actor must be back at
  // its start by then, or the loop would show a jump.
  Wait(2.49);
  EXPECT_LT(glm::distance(body.Position(), Vec3(4, 0, 2)), 0.05f);
}

}  // namespace
}  // namespace fh
