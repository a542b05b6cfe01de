/*
 * Turns the description of one shape into a Solid. ReadShape() finds the reader for the kind in a
 * table; the reader fetches its keys, each with a usual value, limits or refuses bad ones and
 * passes the result to a builder from solids.h. Every fetch goes through ShapeKeys, which notes
 * the key, so RefuseOthers() makes sense only after the shape has been read. A key that a reader
 * skips on one branch is therefore unknown on that branch.
 */
#include "engine/meshes/shape_reader.h"

#include <fmt/core.h>

#include <map>
#include <string>

#include "engine/meshes/solids.h"

namespace fh {
namespace {

constexpr int kMostSides = 256;
constexpr float kLineWidth = 0.1f;

// The limits hold for the usual count too. A count outside them is an error and is not clamped.
int ReadCount(ShapeKeys& keys, std::string_view key, int usual, int least) {
  const int count = keys.Get(key, usual);
  if (count < least || count > kMostSides) {
    throw ValueError(fmt::format("'{}' must be from {} to {}", key, least, kMostSides));
  }
  return count;
}

// Part of a turn takes its share of the usual sides.
Sweep ReadSweep(ShapeKeys& keys, int usual_sides) {
  Sweep sweep{.from = keys.Get("from", 0.f)};
  sweep.to = keys.Get("to", sweep.from + 360);
  // The ends may come in either order, and anything beyond a full turn is cut off.
  if (sweep.to < sweep.from) std::swap(sweep.from, sweep.to);
  sweep.to = std::min(sweep.to, sweep.from + 360);
  // With 10 usual sides, a turn from 0 to 90 takes 10 * 90 / 360 = 2.5, rounded up to 3. A whole
  // turn needs 3 sides to enclose anything; a part can do with 1.
  const int share = static_cast<int>(std::ceil(usual_sides * (sweep.to - sweep.from) / 360));
  sweep.sides = ReadCount(keys, "sides", std::max(share, 1), sweep.IsWhole() ? 3 : 1);
  return sweep;
}

template <class Point>
std::vector<Point> ReadPoints(ShapeKeys& keys, std::string_view key, std::size_t least) {
  // A missing key reads as an empty list and fails the count below.
  auto points = keys.Get(key, std::vector<Point>{});
  // Only neighbours are compared: A, A, B becomes A, B, but A, B, A stays. A repeated neighbour
  // would make a step without a direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < least)
    throw ValueError(fmt::format("'{}' needs at least {} different points", key, least));
  return points;
}

std::vector<Vec2> ReadOutline(ShapeKeys& keys, std::string_view key) {
  std::vector<Vec2> outline = ReadPoints<Vec2>(keys, key, 3);
  // Loops close by themselves, so an outline that ends on its first point drops the repeat.
  if (outline.front() == outline.back()) outline.pop_back();
  return outline;
}

PrismForm ReadForm(ShapeKeys& keys, float height, float widest_bevel, bool has_bottom) {
  // Bevels at both edges may at most meet halfway up, while a lone top bevel may take the full
  // height: at height 1, a bevel of 0.8 becomes 0.5 with a bottom and stays 0.8 without, if the
  // width allows it.
  const float bevel = std::min({keys.Get("bevel", 0.f), widest_bevel, has_bottom ? height / 2 : height});
  return {height, bevel, has_bottom ? bevel : 0, keys.Get("taper", Vec2{1})};
}

// A standing shape has its foot at the origin, unless it asks for its middle there.
Solid Stood(Solid solid, ShapeKeys& keys, float height) {
  if (keys.Get("center", false)) {
    for (Vec3& point : solid.points) point.y -= height / 2;
  }
  return solid;
}

Solid ReadBox(ShapeKeys& keys, bool has_bottom) {
  const Vec3 size = keys.Get("size", Vec3{1});
  const Vec2 half = Vec2{size.x, size.z} / 2.f;
  const PrismForm form = ReadForm(keys, size.y, std::min(half.x, half.y), has_bottom);
  std::vector<Vec2> outline;
  // The bevel also cuts the upright edges, which gives two points for each corner. With a half
  // size of 1 and a bevel of 0.25, the corner (1, 1) becomes (1, 0.75) and then (0.75, 1).
  for (const Vec2 side : {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    // Going round, a corner is reached along one axis and left along the other.
    const Vec2 cut = side.x == side.y ? Vec2{0, form.topBevel} : Vec2{form.topBevel, 0};
    outline.push_back(side * (half - cut));
    if (form.topBevel > 0) outline.push_back(side * (half - Vec2{cut.y, cut.x}));
  }
  return Stood(Prism(outline, form), keys, size.y);
}

Solid ReadExtrude(ShapeKeys& keys, bool has_bottom) {
  const float height = keys.Get("height", 1.f);
  return Stood(Prism(ReadOutline(keys, "outline"), ReadForm(keys, height, height, has_bottom)), keys, height);
}

Solid ReadRound(ShapeKeys& keys, bool has_bottom, float usual_taper) {
  const float radius = keys.Get("radius", 0.5f);
  const float top_radius = keys.Get("topRadius", radius * usual_taper);
  const float height = keys.Get("height", 1.f);
  // A cone comes to a point unless it sets `topRadius`, and the limit then brings its bevel to 0.
  const float bevel = std::min({keys.Get("bevel", 0.f), radius, top_radius, height / 2});
  // The profile runs from the foot up, with the outside on its right as Lathe() needs. Radius 0.5,
  // height 1 and bevel 0.1 give (0.4, 0), (0.5, 0.1), (0.5, 0.9), (0.4, 1); without a bottom the
  // first two are just (0.5, 0).
  std::vector<Vec2> profile{{radius, 0}};
  if (bevel > 0 && has_bottom) profile = {{radius - bevel, 0}, {radius, bevel}};
  if (bevel > 0) profile.emplace_back(top_radius, height - bevel);
  profile.emplace_back(top_radius - bevel, height);
  return Stood(Lathe(profile, ReadSweep(keys, 10)), keys, height);
}

Solid ReadBall(ShapeKeys& keys, float lowest_latitude, int usual_rings) {
  // A sphere with one ring would run straight from pole to pole and have no surface; a dome with
  // one is a cone.
  const int rings = ReadCount(keys, "rings", usual_rings, lowest_latitude < 0 ? 2 : 1);
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    // A sphere's usual 5 rings put the latitudes at -90, -54, -18, 18, 54 and 90.
    const float latitude = Lerp(lowest_latitude, 90.f, static_cast<float>(ring) / rings);
    const bool is_pole = std::abs(latitude) == 90;
    // The cosine of 90 degrees is not exactly 0 in floats, and a pole has to lie on the axis.
    profile.emplace_back(is_pole ? 0 : std::cos(glm::radians(latitude)), std::sin(glm::radians(latitude)));
  }
  Solid solid = Lathe(profile, ReadSweep(keys, 8));
  const Vec3 radius = keys.Get("radius", Vec3{0.5f});
  // The ball is turned at radius 1 and stretched afterwards, so each axis can have its own radius.
  for (Vec3& point : solid.points) point *= radius;
  return solid;
}

Solid ReadRing(ShapeKeys& keys, bool) {
  const float outer = keys.Get("radius", 1.f);
  const float inner = outer - keys.Get("width", 0.2f);
  const float height = keys.Get("height", 0.2f);
  return Stood(Ring({{inner, 0}, {outer, 0}, {outer, height}, {inner, height}}, ReadSweep(keys, 16)), keys,
               height);
}

Solid ReadTorus(ShapeKeys& keys, bool) {
  const float radius = keys.Get("radius", 1.f);
  // The tube's section is a circle around the origin, moved out by the radius before it is turned.
  // Its 4 usual points lie on the diagonals, so the flats look up, down, in and out.
  std::vector<Vec2> profile = Sweep{ReadCount(keys, "tubeSides", 4, 3)}.Points(keys.Get("tubeRadius", 0.1f));
  for (Vec2& point : profile) point.x += radius;
  return Ring(profile, ReadSweep(keys, 12));
}

Solid ReadLathe(ShapeKeys& keys, bool) {
  const Sweep sweep = ReadSweep(keys, 10);
  // A closed profile has no ends, so `open` is not asked for and counts as an unknown key.
  if (keys.Get("closed", false)) return Ring(ReadOutline(keys, "profile"), sweep);
  // `open` leaves out the disc at the "top", the "bottom" or "both" ends of the profile.
  const std::string open = keys.Get("open", std::string("none"));
  if (open != "none" && open != "top" && open != "bottom" && open != "both") {
    throw ValueError(fmt::format("'open' is top, bottom or both, not '{}'", open));
  }
  return Lathe(ReadPoints<Vec2>(keys, "profile", 2), sweep,
               {.bottom = open != "bottom" && open != "both", .top = open != "top" && open != "both"});
}

Solid ReadTube(ShapeKeys& keys, bool) {
  const float radius = keys.Get("radius", 0.05f);
  return Tube(ReadPoints<Vec3>(keys, "points", 2), radius, keys.Get("endRadius", radius),
              ReadCount(keys, "sides", 4, 3));
}

Solid ReadPolyline(ShapeKeys& keys, bool) {
  const bool is_closed = keys.Get("closed", false);
  // An open line may end where it began and keeps that point; a closed one drops it.
  return FlatLine(is_closed ? ReadOutline(keys, "points") : ReadPoints<Vec2>(keys, "points", 2),
                  keys.Get("width", kLineWidth), is_closed);
}

Solid ReadDisc(ShapeKeys& keys, bool) {
  const Sweep sweep = ReadSweep(keys, 20);
  std::vector<Vec2> outline = sweep.Points(keys.Get("radius", 0.5f));
  // The centre turns a part of a disc into a slice. A quarter of the usual 20 sides has 5 steps,
  // so 6 points and the centre.
  if (!sweep.IsWhole()) outline.emplace_back(0, 0);
  return FlatPolygon(outline);
}

Solid ReadArc(ShapeKeys& keys, bool) {
  const Sweep sweep = ReadSweep(keys, 28);
  // A whole turn does not repeat its first point, so the line must be closed to join its ends.
  return FlatLine(sweep.Points(keys.Get("radius", 1.f)), keys.Get("width", kLineWidth), sweep.IsWhole());
}

// Only box, extrude, cylinder and cone make use of `has_bottom`.
const std::map<std::string_view, Solid (*)(ShapeKeys&, bool has_bottom)> kReaders{
    {"box", ReadBox},
    {"extrude", ReadExtrude},
    {"cylinder", [](ShapeKeys& keys, bool has_bottom) { return ReadRound(keys, has_bottom, 1); }},
    {"cone", [](ShapeKeys& keys, bool has_bottom) { return ReadRound(keys, has_bottom, 0); }},
    {"sphere", [](ShapeKeys& keys, bool) { return ReadBall(keys, -90, 5); }},
    {"dome", [](ShapeKeys& keys, bool) { return ReadBall(keys, 0, 3); }},
    {"ring", ReadRing},
    {"torus", ReadTorus},
    {"lathe", ReadLathe},
    {"tube", ReadTube},
    {"sheet", [](ShapeKeys& keys, bool) { return Sheet(ReadPoints<Vec3>(keys, "points", 3)); }},
    {"polygon", [](ShapeKeys& keys, bool) { return FlatPolygon(ReadOutline(keys, "outline")); }},
    {"polyline", ReadPolyline},
    {"disc", ReadDisc},
    {"arc", ReadArc},
};

}  // namespace

// Reports the first member that was never asked for. `asked_` holds views, so the names passed in
// must live as long as the ShapeKeys; literals do.
void ShapeKeys::RefuseOthers() const {
  for (const auto& [key, value] : description_.Members()) {
    if (std::ranges::find(asked_, key) == asked_.end())
      throw ValueError(fmt::format("unknown key '{}'", key));
  }
}

// Does not call RefuseOthers(), so a caller can still read further keys from the same ShapeKeys
// first.
Solid ReadShape(std::string_view kind, ShapeKeys& keys, bool has_bottom) {
  const auto reader = kReaders.find(kind);
  if (reader == kReaders.end()) throw ValueError("there is no such shape");
  return reader->second(keys, has_bottom);
}

}  // namespace fh
