/*
 * Projects each caster's points along the sunlight onto a level plane and takes their convex hull
 * as the shadow. Outlines that are tiny or lie inside a larger one are dropped, and the rest get a
 * rim that fades to nothing. The patches are kept relative to the object's position, so an object
 * that only moves needs just an offset. Those in view are appended to the draw list's one batch of
 * shadows.
 */
#include "engine/drawing/ground_shadow.h"

#include <algorithm>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/lighting.h"
#include "engine/drawing/mesh.h"
#include "engine/math/polygon.h"

namespace fh {
namespace {

// The width of the feathered rim at the ground, and what each metre of height adds to it.
constexpr float kSoftness = 0.1f;
constexpr float kSoftnessPerMetre = 0.045f;
// Reached at a height of about 8.9 metres: 0.1 + 0.045 * 8.9 is 0.5.
constexpr float kSoftest = 0.5f;
// Square metres below which a shadow is not worth its triangles.
constexpr float kSmallestArea = 0.1f;
// A corner goes when cutting it off loses less than this share of the area.
constexpr float kNegligibleCorner = 0.012f;
// A shadow of no width is this deep, and one of kFullDepthWidth as deep as any.
constexpr float kFaintest = 0.35f;
constexpr float kFullDepthWidth = 0.3f;
// Keeps the shadows of a setting sun finite.
constexpr float kLowestSun = 0.2f;

// A caster's shadow before it is feathered.
struct Outline {
  // The x and z of each corner, in hull order. `heights` runs parallel to it, so both must change
  // together.
  std::vector<Vec2> corners;
  // Of the point that throws each corner.
  std::vector<float> heights;
  float ground = 0;
  float area = 0;
  Bounds bounds;

  Vec3 OnGround(Vec2 point) const { return {point.x, ground, point.y}; }

  // The bounds reject most pairs cheaply. Being flat, they also demand the same ground height. As
  // the outline is convex, holding every corner of the other means holding all of it.
  bool Covers(const Outline& other) const {
    return glm::all(glm::lessThanEqual(bounds.min, other.bounds.min)) &&
           glm::all(glm::greaterThanEqual(bounds.max, other.bounds.max)) &&
           std::ranges::all_of(other.corners, [&](Vec2 corner) { return ConvexContains(corners, corner); });
  }

  // Compares the triangle at each corner with the whole: of 2 square metres, a corner of less than
  // 0.024 goes. `area` is left as it was, so the limit stays the same throughout, and four corners
  // are always left.
  void CutNegligibleCorners() {
    for (int i = 0; i < std::ssize(corners) && corners.size() > 4; ++i) {
      if (Turn(Cyclic(corners, i - 1), corners[i], Cyclic(corners, i + 1)) / 2 >= area * kNegligibleCorner)
        continue;
      corners.erase(corners.begin() + i);
      heights.erase(heights.begin() + i);
    }
  }

  float Depth() const {
    // Area over the diagonal approximates the width of a long shape. A strip of 3 by 0.15 metres
    // gives about 0.15, half the full width, and so a depth of about 0.675.
    const float width = area / glm::length(bounds.Size());
    return Lerp(kFaintest, 1.f, Clamp01(width / kFullDepthWidth));
  }
};

// Gives nothing for a caster that has no points, is too low or throws too small a shadow.
std::optional<Outline> OutlineOf(const ShadowCaster& caster, const glm::mat3& axes, Vec3 sunlight) {
  // How far a shadow shifts for each metre of height. Light along (-0.46, -0.86, 0.2) gives about
  // (-0.53, 0.23). The floor under the divisor limits the shift to 5 metres.
  const Vec2 slant = Vec2{sunlight.x, sunlight.z} / std::max(-sunlight.y, kLowestSun);
  // The mesh's ground height grows with the object's scale along its own y axis, but the plane
  // stays level even when the object tilts.
  Outline outline{.ground = caster.ground * glm::length(axes[1])};
  std::vector<Vec2> fallen;
  std::vector<float> heights;
  for (const Vec3 local : caster.points) {
    const Vec3 point = axes * local;
    // Points below the ground count as lying on it, or they would be thrown back towards the sun.
    heights.push_back(std::max(point.y - outline.ground, 0.f));
    fallen.push_back(Vec2{point.x, point.z} + slant * heights.back());
  }
  // Something so low would lie wholly in its own shadow.
  if (std::ranges::none_of(heights, [](float height) { return height > kShadowReach * 1.1f; }))
    return std::nullopt;

  // The hull is given as indices, so each corner can take the height of its own point with it.
  for (const int index : ConvexHull(fallen)) {
    outline.corners.push_back(fallen[index]);
    outline.heights.push_back(heights[index]);
    outline.bounds.Include(outline.OnGround(fallen[index]));
  }
  // The area has a sign, so a hull that wound the other way would fail the test below whatever its
  // size.
  outline.area = SignedArea(outline.corners);
  return outline.area >= kSmallestArea ? std::optional(outline) : std::nullopt;
}

std::vector<Outline> UncoveredOutlines(std::span<const ShadowCaster> casters, const glm::mat3& axes,
                                       Vec3 sunlight) {
  std::vector<Outline> all;
  for (const ShadowCaster& caster : casters) {
    if (auto outline = OutlineOf(caster, axes, sunlight)) all.push_back(std::move(*outline));
  }
  // With the largest first, an outline need only be compared with those already kept, as a smaller
  // one cannot cover it.
  std::ranges::stable_sort(all, std::greater(), &Outline::area);
  std::vector<Outline> kept;
  for (Outline& outline : all) {
    if (std::ranges::none_of(kept, [&](const Outline& larger) { return larger.Covers(outline); })) {
      kept.push_back(std::move(outline));
    }
  }
  return kept;
}

Bounds Moved(const Bounds& bounds, Vec3 offset) { return {bounds.min + offset, bounds.max + offset}; }

}  // namespace

// Writes all inner corners, then all outer ones. Four corners added at vertex 10 take 10 to 13 and
// 14 to 17, with two triangles for the fan and eight for the rim. Each position gets a colour,
// because a mesh's streams must be equally long. The fade comes from blending the alpha between
// the two rings.
void AppendShadow(MeshData& shadows, std::span<const ShadowCorner> corners, Vec3 offset, float depth) {
  const std::uint32_t inner = shadows.VertexCount();
  const auto count = static_cast<std::uint32_t>(corners.size());
  const std::uint32_t outer = inner + count;
  for (const ShadowCorner& corner : corners) shadows.positions.push_back(corner.inner + offset);
  for (const ShadowCorner& corner : corners) shadows.positions.push_back(corner.outer + offset);
  shadows.colors.insert(shadows.colors.end(), count, Color{}.WithAlpha(depth));
  shadows.colors.insert(shadows.colors.end(), count, Color{}.WithAlpha(0));
  shadows.AddFan(inner, count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Wraps round so that the last corner joins the first and closes the rim.
    const std::uint32_t next = (i + 1) % count;
    shadows.triangles.insert(shadows.triangles.end(),
                             {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
  }
}

void GroundShadow::Submit(std::span<const ShadowCaster> casters, const Mat4& model, DrawList& list) {
  const Vec3 sunlight = Normalized(Lighting::Current().sunDirection);
  // The zero matrix in `axes_` makes the first call project. Casters are not compared, so an
  // object must pass the same ones each time.
  if (axes_ != glm::mat3(model) || sunlight_ != sunlight) {
    axes_ = model;
    sunlight_ = sunlight;
    Project(casters);
  }
  const Vec3 position = model[3];
  // One test of the whole spares the test of each patch when the object is out of view.
  if (!list.ViewFrustum().Intersects(Moved(bounds_, position))) return;
  MeshData& shadows = list.Shadows();
  for (const Patch& patch : patches_) {
    if (list.ViewFrustum().Intersects(Moved(patch.bounds, position))) {
      AppendShadow(shadows, patch.corners, position, patch.depth);
    }
  }
}

void GroundShadow::Project(std::span<const ShadowCaster> casters) {
  patches_.clear();
  bounds_ = {};
  for (Outline& outline : UncoveredOutlines(casters, axes_, sunlight_)) {
    outline.CutNegligibleCorners();
    Patch& patch = patches_.emplace_back(Patch{.depth = outline.Depth()});
    const std::vector<Vec2>& corners = outline.corners;
    for (int i = 0; i < std::ssize(corners); ++i) {
      // A corner thrown from 4 metres up gets a rim of 0.1 + 0.18 = 0.28 metres.
      const float softness = std::min(kSoftness + kSoftnessPerMetre * outline.heights[i], kSoftest);
      const Vec2 rim = Mitre(Cyclic(corners, i - 1), corners[i], Cyclic(corners, i + 1)) * softness;
      patch.corners.push_back({outline.OnGround(corners[i]), outline.OnGround(corners[i] + rim)});
      // The outer corner counts, or a shadow would vanish while its rim was still in view.
      patch.bounds.Include(patch.corners.back().outer);
    }
    bounds_.Include(patch.bounds);
  }
}

}  // namespace fh
