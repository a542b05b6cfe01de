/*
 * Turns short Lua descriptions of shapes into meshes and checks them by measured quantities
 * instead of stored geometry. Build wraps a shape in a model, loads it and hands out the shared
 * mesh; Sum walks its triangles, compares winding with normals and adds up whatever a given
 * measure returns. The tests pick the measure: signed cones give a volume, the upward part of the
 * normals gives an area. Others count triangles, read colors and tags, expect an error that names
 * the shape, or hold a whole kit of props to a range of triangle counts.
 */
#include <fmt/core.h>

#include <numbers>

#include "engine/drawing/mesh.h"
#include "engine/drawing/mesh_renderer.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kPi = std::numbers::pi_v<float>;

class Meshes : public EngineTest {
 protected:
  // The text is pasted into a Lua table, so it may carry keys of its own or a nested group. The
  // leading bottom = true asks for the undersides, without which no solid here would be closed; a
  // nested group can still set bottom = false for itself.
  static const Mesh& Build(const std::string& shapes) {
    const std::string lua = "local s = require 'Kit.shapes' return s.model { bottom = true, " + shapes + " }";
    return *Load(lua).Require<MeshRenderer>().SharedMesh();
  }

  // The sum over all triangles of measure(first corner, normal as long as the triangle's area).
  template <class Measure>
  static float Sum(const Mesh& mesh, Measure measure) {
    const MeshData& data = mesh.Data();
    float sum = 0;
    // Goes three indices at a time, so the index count has to be a multiple of three or the
    // iterator would jump over the end.
    for (auto corner = data.triangles.begin(); corner != data.triangles.end(); corner += 3) {
      const Vec3 a = data.positions[corner[0]];
      // Half the cross product of two edges is as long as the triangle's area and points to the
      // side its winding faces. Corners (0,0,0), (0,0,1), (1,0,0) give (0, 0.5, 0): half a unit,
      // facing up.
      const Vec3 area = glm::cross(data.positions[corner[1]] - a, data.positions[corner[2]] - a) / 2.f;
      // Strictly above zero, so a triangle without area fails too. It is an EXPECT because gtest's
      // ASSERT macros work only in functions that return void.
      EXPECT_GT(glm::dot(area, data.normals[corner[0]]), 0) << "a normal against its winding";
      sum += measure(a, area);
    }
    return sum;
  }
};

// Measured away from the origin, the volume is right only if the surface is closed and faces outwards.
TEST_F(Meshes, SolidsAreClosedAndFaceOutwards) {
  // The less obvious volumes: the bevel cuts about 0.1 * 0.1 / 2 * 2 = 0.01 from each of twelve
  // edges, 8 - 0.12 = 7.88; taper 0 makes a pyramid, 27 / 3; the mirrored box must still count as
  // +2, so its winding has to be turned back; the ring's radius is its outer edge, half of pi * (4
  // - 1); the torus is 2 * pi * pi * 2 * 0.25.
  const std::pair<const char*, float> cases[]{
      {"s.box { size = { 1, 2, 3 } }", 6},
      {"s.box { size = 2, bevel = 0.1 }", 7.88f},
      {"s.box { size = 3, taper = 0 }", 9},
      {"s.box { scale = { -2, 1, 1 } }", 2},
      {"s.cylinder { radius = 1, height = 2, sides = 64, smooth = true }", 2 * kPi},
      {"s.cylinder { radius = 1, from = 30, to = 120, sides = 16 }", kPi / 4},
      {"s.cone { radius = 1, height = 3, sides = 64 }", kPi},
      {"s.sphere { radius = { 1, 2, 1 }, sides = 64, rings = 32 }", 8 * kPi / 3},
      {"s.dome { radius = 1, sides = 64, rings = 16 }", 2 * kPi / 3},
      {"s.ring { radius = 2, width = 1, height = 1, from = 0, to = 180, sides = 32 }", 1.5f * kPi},
      {"s.torus { radius = 2, tubeRadius = 0.5, sides = 64, tubeSides = 48 }", kPi * kPi},
      {"s.extrude { outline = { { 0, 0 }, { 0, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 }, { 2, 0 } } }", 3},
      {"s.cutout { outline = { { 0, 0 }, { 2, 0 }, { 0, 1 } }, depth = 4 }", 4},
      {"s.tube { points = { { 0, 0, 0 }, { 0, 2, 0 }, { 0, 4, 0.1 } }, radius = 1, sides = 64 }", 4 * kPi},
  };
  for (const auto& [shape, volume] : cases) {
    SCOPED_TRACE(shape);
    // A triangle and the point (-7, -5, -3) span a cone whose volume is signed by the side the
    // triangle faces. Over a closed surface the parts outside the solid cancel out. A hole in a
    // plane through the apex would add nothing and pass unseen, hence an apex off to the side.
    const auto cone_from_aside = [](Vec3 corner, Vec3 area) {
      return glm::dot(corner + Vec3{7, 5, 3}, area) / 3;
    };
    // One percent leaves room for flat sides: a prism of 64 sides holds about 0.16 percent less
    // than its cylinder.
    EXPECT_NEAR(Sum(Build(shape), cone_from_aside), volume, volume * 0.01f);
  }
}

TEST_F(Meshes, MarkingsFaceUpAndCoverTheirArea) {
  // The star is eight triangles round its centre, each 0.5 * 2 * 0.5 * sin(45 degrees). The second
  // outline has a point on a straight edge, a notch and a repeated last point: 4 - 1 = 3. Frame
  // and arc lie with their width centred on the given line, unlike the ring above: 12 * 0.5 = 6
  // for the frame, 4 * pi * 0.5 for the arc.
  const std::pair<const char*, float> cases[]{
      {"s.polygon { outline = s.star(8, 2, 0.5) }", 4 * std::sin(kPi / 4)},
      {"s.polygon { outline = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 2 }, { 1, 1 }, { 0, 2 }, { 0, 0 } } }", 3},
      {"s.polyline { points = { { 0, 0 }, { 4, 0 }, { 4, -3 } }, width = 0.2 }", 1.4f},
      {"s.frame { size = { 4, 2 }, width = 0.5 }", 6},
      {"s.disc { radius = 2, from = 0, to = 270, sides = 48 }", 3 * kPi},
      {"s.arc { radius = 2, width = 0.5 }", 2 * kPi},
  };
  for (const auto& [shape, area] : cases) {
    SCOPED_TRACE(shape);
    // A face turned downwards would subtract its area and overlapping pieces would count twice, so
    // either shows in the sum.
    EXPECT_NEAR(Sum(Build(shape), [](Vec3, Vec3 normal) { return normal.y; }), area, area * 0.01f);
  }
}

TEST_F(Meshes, GroupsHandDownTheirPlaceAndStyleAndHiddenFacesAreDropped) {
  const Mesh& mesh =
      Build(R"({ pos = { 10, 0, 0 }, rot = { 0, 90, 0 }, scale = 2, color = "#ff0000", bone = 3,
    bottom = false, false, s.box { pos = { 0, 1 }, slot = 2 } })");
  // A pos of two numbers is x and z. The box's (0, 0, 1) is doubled to (0, 0, 2), turned by 90
  // degrees to (2, 0, 0) and moved by 10 to x = 12. The box stands on its place, so at height 2
  // its centre is at y = 1.
  EXPECT_THAT(mesh.LocalBounds().Center(), IsNear(Vec3{12, 1, 0}));
  EXPECT_EQ(mesh.TriangleCount(), 10);
  // Five faces are left, with four vertices of their own and two triangles each; the false entry
  // in the group adds nothing.
  EXPECT_EQ(mesh.Data().VertexCount(), 20);
  EXPECT_THAT(mesh.Data().colors, testing::Each(Color::Hex(0xff0000)));
  EXPECT_THAT(mesh.Data().tags, testing::Each(testing::FieldsAre(3, 2)));
}

// An open end loses its disc and nothing else: the eight sides keep their sixteen triangles.
TEST_F(Meshes, ALatheLeavesOutTheDiscOfAnOpenEnd) {
  // A disc of eight corners takes six triangles: 16 + 6 + 6 = 28, and 22 with one end open.
  const std::pair<const char*, int> cases[]{{"none", 28}, {"bottom", 22}, {"top", 22}, {"both", 16}};
  for (const auto& [open, triangles] : cases) {
    SCOPED_TRACE(open);
    const Mesh& mesh = Build(
        fmt::format("s.lathe {{ profile = {{ {{ 1, 0 }}, {{ 1, 1 }} }}, sides = 8, open = '{}' }}", open));
    EXPECT_EQ(mesh.TriangleCount(), triangles);
    const float up = Sum(mesh, [](Vec3, Vec3 area) { return std::max(area.y, 0.f); });
    const float down = Sum(mesh, [](Vec3, Vec3 area) { return std::max(-area.y, 0.f); });
    // The area of an octagon of radius 1: 8 * 0.5 * sin(45 degrees). The upright sides have no y
    // part, so up and down see the discs alone.
    const float disc = 2 * std::numbers::sqrt2_v<float>;
    EXPECT_NEAR(up, std::string_view(open) == "top" || std::string_view(open) == "both" ? 0 : disc, 0.01f);
    EXPECT_NEAR(down, std::string_view(open) == "bottom" || std::string_view(open) == "both" ? 0 : disc,
                0.01f);
  }
}

TEST_F(Meshes, AFaultyShapeIsNamed) {
  // The messages are matched as parts, so an upper limit for 'sides' is not pinned down. The
  // tube's two points coincide and count as one.
  const std::pair<const char*, const char*> cases[]{
      {"s.box { radius = 1 }", "box: unknown key 'radius'"},
      {"{ shape = 'blob' }", "blob: there is no such shape"},
      {"s.cylinder { sides = 2 }", "cylinder: 'sides' must be from 3"},
      {"s.tube { points = { { 1, 1, 1 }, { 1, 1, 1 } } }", "tube: 'points' needs at least 2"},
      {"s.sphere { bone = 32 }", "sphere: 'bone' must be from 0 to 31"},
      {"s.lathe { profile = { { 1, 0 }, { 1, 1 } }, open = 'side' }", "lathe: 'open' is top, bottom or both"},
  };
  for (const auto& [shape, message] : cases) {
    EXPECT_THAT([&] { Build(shape); }, ThrowsMessage<TemplateError>(HasSubstr(message)));
  }
}

TEST_F(Meshes, EveryPropOfTheKitBuildsWithinItsBudget) {
  // Props missing from needs are called with nil and must build without arguments. The styles of
  // fence and roof are added by hand, since the loop builds each function once.
  Object& all = Load(R"(
    local s, props = require "Kit.shapes", require "Kit.props"
    local run = { from = { 0, 3, 0 }, to = { 4, 3, 0 } }
    local needs = { hedge = run, fence = run, bunting = run, roof = { size = { 4, 3 } }, number = { value = 1234567890 } }
    local models = {}
    for name, prop in pairs(props) do
      if type(prop) == "function" then models[#models + 1] = s.model { name = name, prop(needs[name]) } end
    end
    for _, style in ipairs { "picket", "iron", "mesh", "rope", "boards" } do
      models[#models + 1] = s.model { name = style, props.fence { from = run.from, to = run.to, style = style } }
    end
    for _, style in ipairs { "hip", "arched", "flat" } do
      models[#models + 1] = s.model { name = style, props.roof { size = { 4, 3 }, style = style } }
    end
    return models)");
  // Keeps the loop below from passing over an empty kit. Eight of the models are the listed
  // styles, so the kit must supply at least 23 more.
  ASSERT_GT(all.ChildCount(), 30);
  for (const auto& prop : all.Children()) {
    EXPECT_THAT(prop->Require<MeshRenderer>().SharedMesh()->TriangleCount(),
                testing::AllOf(testing::Gt(0), testing::Le(400)))
        << prop->Name();
  }
}

}  // namespace
}  // namespace fh
