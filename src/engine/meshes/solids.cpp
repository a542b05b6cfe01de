/*
 * Builds solids out of cross-sections: each builder adds loops of points, links neighbouring loops
 * with side faces and closes the ends where there are any. Closed outlines are first made
 * anticlockwise, because Join() and Cap() take the side a face looks to from that direction.
 * Prism(), Ring() and Tube() also record convex lumps where the whole may not be convex.
 */
#include "engine/meshes/solids.h"

#include "engine/math/polygon.h"

namespace fh {
namespace {

void MakeAnticlockwise(std::vector<Vec2>& outline) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
}

Vec3 Raised(Vec2 point, float y) { return {point.x, y, point.y}; }

std::vector<int> Both(Solid::Loop first, const Solid::Loop& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// An edge too short for the inset would turn inside out; it shrinks to a point instead.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
  // Keeps one point for each corner, even where an edge vanishes, so that loops with different
  // insets can still be joined.
  std::vector<Vec2> inset;
  for (int i = 0; i < std::ssize(outline); ++i) {
    inset.push_back(outline[i] -
                    Mitre(Cyclic(outline, i - 1), outline[i], Cyclic(outline, i + 1)) * distance);
  }
  for (int i = 0; i < std::ssize(outline); ++i) {
    Vec2& next = Cyclic(inset, i + 1);
    // An edge from 0 to 1 with an inset of 0.6 would run back from 0.6 to 0.4; both ends move to
    // 0.5.
    if (glm::dot(next - inset[i], Cyclic(outline, i + 1) - outline[i]) < 0)
      next = inset[i] = (next + inset[i]) / 2.f;
  }
  return inset;
}

// One loop of the profile at each step of the sweep.
std::vector<Solid::Loop> AddSweptLoops(Solid& solid, std::span<const Vec2> profile, const Sweep& sweep) {
  // A whole turn gives as many loops as sides, a part one more.
  std::vector<Solid::Loop> loops;
  for (const Vec2 outwards : sweep.Points(1)) {
    std::vector<Vec3> loop;
    for (const Vec2 point : profile) loop.push_back(Raised(outwards * point.x, point.y));
    loops.push_back(solid.AddLoop(loop));
  }
  return loops;
}

}  // namespace

std::vector<Vec2> Sweep::Points(float radius) const {
  // A whole turn starts half a step in, so that a face and not an edge looks along each axis.
  const float start = IsWhole() ? 0.5f : 0.f;
  std::vector<Vec2> points;
  // Four sides of a whole turn lie at 45, 135, 225 and 315 degrees. Three sides from 0 to 90 need
  // both ends: 0, 30, 60 and 90.
  for (int i = 0; i < (IsWhole() ? sides : sides + 1); ++i) {
    const float angle = glm::radians(Lerp(from, to, (start + i) / sides));
    points.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius);
  }
  return points;
}

Solid Prism(std::vector<Vec2> outline, const PrismForm& form) {
  MakeAnticlockwise(outline);
  Solid solid;
  std::vector<Solid::Loop> loops;
  const auto add_loop = [&](float y, float inset) {
    // The taper grows with height: with a taper of 0.5, the loop halfway up is scaled by 0.75. A
    // prism without height takes the full taper, which avoids dividing by 0.
    const Vec2 scale = Lerp(Vec2{1}, form.taper, form.height > 0 ? y / form.height : 1);
    std::vector<Vec3> loop;
    for (const Vec2 point : Inset(outline, inset)) loop.push_back(Raised(point * scale, y));
    loops.push_back(solid.AddLoop(loop));
  };
  // Loops must be added from the bottom up, since they are joined in this order. There are two
  // without bevels and four with both.
  if (form.bottomBevel > 0) add_loop(0, form.bottomBevel);
  add_loop(form.bottomBevel, 0);
  add_loop(form.height - form.topBevel, 0);
  if (form.topBevel > 0) add_loop(form.height, form.topBevel);

  for (std::size_t i = 1; i < loops.size(); ++i) solid.Join(loops[i - 1], loops[i]);
  // The plain outline serves for inset loops too, because their corners keep the same indices.
  solid.Cap(loops.front(), outline, true);
  solid.Cap(loops.back(), outline, false);
  if (IsConvex(outline)) return solid;
  // Each triangle of the outline gives a wedge between the lowest and highest loops. A convex
  // outline needs no lumps.
  for (const auto& triangle : Triangulate(outline)) {
    std::vector<int>& lump = solid.lumps.emplace_back();
    for (const int corner : triangle) lump.insert(lump.end(), {loops.front()[corner], loops.back()[corner]});
  }
  return solid;
}

Solid Lathe(std::span<const Vec2> profile, const Sweep& sweep, LatheEnds ends) {
  // A part of a turn shows its cut sides, so the profile is closed along the axis and Ring() caps
  // the cuts; `ends` has no effect here. The profile (0.5, 0), (0.5, 1) gains (0, 1) and (0, 0).
  if (!sweep.IsWhole()) {
    std::vector<Vec2> closed(profile.begin(), profile.end());
    if (profile.back().x > 0) closed.emplace_back(0, profile.back().y);
    if (profile.front().x > 0) closed.emplace_back(0, profile.front().y);
    return Ring(std::move(closed), sweep);
  }
  Solid solid;
  const std::vector<Solid::Loop> ribs = AddSweptLoops(solid, profile, sweep);
  Solid::Loop bottom, top;
  for (int side = 0; side < sweep.sides; ++side) {
    const Solid::Loop& rib = ribs[side];
    const Solid::Loop& next = Cyclic(ribs, side + 1);
    for (std::size_t i = 1; i < profile.size(); ++i) {
      solid.faces.push_back({{rib[i - 1], next[i - 1], next[i], rib[i]}, side % 2 == 1});
    }
    // The bottom is gathered backwards so that it winds against the top and faces down. At a pole
    // the disc has no area, and the shading drops it.
    bottom.insert(bottom.begin(), rib.front());
    top.push_back(rib.back());
  }
  if (ends.bottom) solid.faces.push_back({bottom});
  if (ends.top) solid.faces.push_back({top});
  return solid;
}

Solid Ring(std::vector<Vec2> profile, const Sweep& sweep) {
  MakeAnticlockwise(profile);
  Solid solid;
  const std::vector<Solid::Loop> ribs = AddSweptLoops(solid, profile, sweep);
  for (int side = 0; side < sweep.sides; ++side) {
    // A part has one more rib than sides, so only a whole turn wraps round to the first.
    solid.Join(ribs[side], Cyclic(ribs, side + 1), side % 2 == 1);
    solid.lumps.push_back(Both(ribs[side], Cyclic(ribs, side + 1)));
  }
  if (!sweep.IsWhole()) {
    solid.Cap(ribs.front(), profile, true);
    solid.Cap(ribs.back(), profile, false);
  }
  return solid;
}

// Needs at least two points: the first direction and the taper both depend on it.
Solid Tube(std::span<const Vec3> path, float radius, float end_radius, int sides) {
  std::vector<Vec2> section = Sweep{sides}.Points(1);
  MakeAnticlockwise(section);
  const int last = static_cast<int>(path.size()) - 1;
  Solid solid;
  std::vector<Solid::Loop> loops;
  // Each cross-section is turned as little as can be from the one before, so that the tube does not twist.
  Quat frame = LookRotation(path[1] - path[0]);
  for (int i = 0; i <= last; ++i) {
    const Vec3 in = Normalized(path[i] - path[std::max(i - 1, 0)]);
    const Vec3 out = Normalized(path[std::min(i + 1, last)] - path[i]);
    // Inside the path the section looks halfway between the two directions, so a right-angled bend
    // gets a section at 45 degrees. The previous frame's up is passed on to the next.
    frame = LookRotation(in + out, frame * kUp);
    // The radius changes by point and not by length: the middle one of three points has the mean
    // radius wherever it lies.
    const float size = Lerp(radius, end_radius, static_cast<float>(i) / last);
    std::vector<Vec3> loop;
    // Swapping the coordinates gives the same handedness as Raised() gives a prism; without it the
    // faces would look inwards.
    for (const Vec2 point : section) loop.push_back(path[i] + frame * Vec3{point.y, point.x, 0} * size);
    loops.push_back(solid.AddLoop(loop));
    if (i == 0) continue;
    solid.Join(loops[i - 1], loops[i], i % 2 == 0);
    solid.lumps.push_back(Both(loops[i - 1], loops[i]));
  }
  solid.Cap(loops.front(), section, true);
  solid.Cap(loops.back(), section, false);
  return solid;
}

Solid Sheet(std::span<const Vec3> corners) {
  Solid solid;
  const Solid::Loop loop = solid.AddLoop(corners);
  // The same corners in both directions, one face for each side.
  solid.faces = {{loop}, {{loop.rbegin(), loop.rend()}}};
  return solid;
}

Solid FlatPolygon(std::vector<Vec2> outline) {
  MakeAnticlockwise(outline);
  Solid solid;
  std::vector<Vec3> loop;
  for (const Vec2 point : outline) loop.push_back(Raised(point, 0));
  solid.Cap(solid.AddLoop(loop), outline, false);
  return solid;
}

Solid FlatLine(std::span<const Vec2> path, float width, bool is_closed) {
  const int count = static_cast<int>(path.size());
  // Past the ends of an open line, the end point stands in for the missing neighbour.
  const auto at = [&](int i) { return is_closed ? Cyclic(path, i) : path[std::clamp(i, 0, count - 1)]; };
  Solid solid;
  std::vector<Solid::Loop> bars;
  for (int i = 0; i < count; ++i) {
    const Vec2 right = Mitre(at(i - 1), at(i), at(i + 1)) * width / 2.f;
    bars.push_back(solid.AddLoop(std::array{Raised(at(i) - right, 0), Raised(at(i) + right, 0)}));
  }
  // Four points make four segments when closed and three when open.
  for (int i = 0; i < (is_closed ? count : count - 1); ++i) {
    const Solid::Loop& next = Cyclic(bars, i + 1);
    solid.faces.push_back({{bars[i][0], next[0], next[1], bars[i][1]}, i % 2 == 1});
  }
  return solid;
}

}  // namespace fh
