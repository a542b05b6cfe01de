/*
 * Welds the points of a solid that lie together, drops faces without area and fans the rest into
 * triangles at the end of a mesh. Painter's constructor gathers the facets, the facets that meet
 * at each welded point and the bounds; Append() then walks the facets and asks for a normal, a
 * colour and a vertex at each corner. Corners share a vertex when point, normal and colour agree,
 * so a crease or a change of colour splits them.
 */
#include "engine/meshes/shading.h"

#include <map>

namespace fh {
namespace {

// Cosines: between faces that smooth shading still blends, and from upright to a face that looks up or down.
constexpr float kSmoothestCrease = 0.25f;
// As angles, 0.95 is about 18 degrees from straight up and -0.8 about 37 degrees from straight
// down.
constexpr float kLooksUp = 0.95f;
constexpr float kLooksDown = -0.8f;
constexpr float kTinyArea = 1e-8f;

struct Facet {
  // Of each, the first of the solid's points that lies there.
  std::vector<int> corners;
  // As long as twice the area.
  Vec3 weighted_normal;
  Vec3 normal;
  bool is_stripe;
};

// Maps each point to the first one that rounds to the same tenth of a millimetre: x = 0.00001 and
// x = 0.00002 both fall in cell 0.
std::vector<int> Welded(std::span<const Vec3> points) {
  constexpr float kStepsPerMetre = 1e4f;
  std::map<std::array<float, 3>, int> firsts;
  std::vector<int> welded;
  for (const Vec3 point : points) {
    const Vec3 cell = glm::round(point * kStepsPerMetre);
    welded.push_back(
        firsts.try_emplace({cell.x, cell.y, cell.z}, static_cast<int>(welded.size())).first->second);
  }
  return welded;
}

// The faces that have an area, without their doubled corners.
std::vector<Facet> FacetsOf(const Solid& solid) {
  const std::vector<int> welded = Welded(solid.points);
  std::vector<Facet> facets;
  for (const Solid::Face& face : solid.faces) {
    std::vector<int> corners;
    for (const int corner : face.corners) {
      // At a cone's tip, the two upper corners of a side weld into one, and the quad becomes a
      // triangle.
      if (std::ranges::find(corners, welded[corner]) == corners.end()) corners.push_back(welded[corner]);
    }
    const auto from_first = [&](std::size_t i) {
      return solid.points[corners[i]] - solid.points[corners[0]];
    };
    Vec3 sum{};
    // The cross products of a fan add up to a normal as long as twice the area: a unit square
    // gives 1 + 1 = 2.
    for (std::size_t i = 2; i < corners.size(); ++i) sum += glm::cross(from_first(i - 1), from_first(i));
    if (glm::length(sum) > kTinyArea)
      facets.push_back({std::move(corners), sum, glm::normalize(sum), face.isStripe});
  }
  return facets;
}

class Painter {
 public:
  Painter(MeshData& mesh, const Solid& solid, const Finish& finish)
      : mesh_(mesh),
        solid_(solid),
        finish_(finish),
        facets_(FacetsOf(solid)),
        facets_at_(solid.points.size()),
        vertices_at_(solid.points.size()) {
    for (const Vec3 point : solid.points) bounds_.Include(point);
    for (const Facet& facet : facets_) {
      // These point into `facets_`, which must not change after this.
      for (const int corner : facet.corners) facets_at_[corner].push_back(&facet);
    }
  }

  void Append() {
    for (const Facet& facet : facets_) {
      // A dropped facet still counts in `facets_at_`, so it goes on bending the smooth normals
      // around it.
      if (!finish_.hasBottom && facet.normal.y < kLooksDown) continue;
      std::vector<std::uint32_t> fan;
      for (const int corner : facet.corners)
        fan.push_back(Vertex(corner, NormalAt(facet, corner), ColorAt(facet, corner)));
      for (std::size_t i = 2; i < fan.size(); ++i)
        mesh_.triangles.insert(mesh_.triangles.end(), {fan[0], fan[i - 1], fan[i]});
    }
  }

 private:
  Vec3 NormalAt(const Facet& facet, int corner) const {
    // With no normal to differ in, glowing corners at one point share a vertex whenever their
    // colours match.
    if (finish_.glows) return {};
    if (!finish_.isSmooth) return facet.normal;
    Vec3 sum{};
    for (const Facet* other : facets_at_[corner]) {
      // Longer normals weigh more, so large faces lead. Sides 60 degrees apart have a dot product
      // of 0.5 and blend; the sides of a box have 0 and stay sharp. The facet always passes its
      // own test.
      if (glm::dot(other->normal, facet.normal) > kSmoothestCrease) sum += other->weighted_normal;
    }
    return glm::normalize(sum);
  }

  Color ColorAt(const Facet& facet, int corner) const {
    // A stripe wins over the top colour, and both win over the gradient.
    if (finish_.stripe && facet.is_stripe) return *finish_.stripe;
    if (finish_.top && facet.normal.y > kLooksUp) return *finish_.top;
    // A flat solid has no height to divide by, so it keeps the plain colour.
    if (!finish_.fade || bounds_.Size().y <= 0) return finish_.color;
    return Lerp(finish_.color, *finish_.fade, (solid_.points[corner].y - bounds_.min.y) / bounds_.Size().y);
  }

  std::uint32_t Vertex(int corner, Vec3 normal, Color color) {
    constexpr float kSameNormal = 1e-3f;
    // The candidates come from this Painter alone, so their tags are the same and need no test.
    for (const std::uint32_t vertex : vertices_at_[corner]) {
      if (mesh_.colors[vertex] == color && glm::distance(mesh_.normals[vertex], normal) < kSameNormal)
        return vertex;
    }
    // The count must be read before the pushes below, while it is still the new vertex's index.
    vertices_at_[corner].push_back(mesh_.VertexCount());
    mesh_.positions.push_back(solid_.points[corner]);
    mesh_.normals.push_back(normal);
    mesh_.colors.push_back(color);
    mesh_.tags.push_back(finish_.tags);
    return vertices_at_[corner].back();
  }

  MeshData& mesh_;
  const Solid& solid_;
  const Finish& finish_;
  Bounds bounds_;
  std::vector<Facet> facets_;
  std::vector<std::vector<const Facet*>> facets_at_;
  std::vector<std::vector<std::uint32_t>> vertices_at_;
};

}  // namespace

void AppendShaded(MeshData& mesh, const Solid& solid, const Finish& finish) {
  Painter(mesh, solid, finish).Append();
}

}  // namespace fh
