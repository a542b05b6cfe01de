/*
 * Builds the triangles that show one particle. Each shape has a picture of size 1, a Sprite put
 * together once from fans and bands round the origin and then kept. AppendParticle() picks the
 * picture, turns or narrows its two axes to suit the shape, and appends a moved, scaled and tinted
 * copy to the caller's mesh.
 */
#include "engine/particles/particle.h"

#include <numbers>
#include <span>

#include "engine/drawing/mesh.h"

namespace fh {
namespace {

constexpr Color kPlain{};
// Only the alpha falls towards this colour, so an edge that fades out keeps its tint.
constexpr Color kClear{1, 1, 1, 0};

// Corners round the origin, taking the radii in turn.
std::vector<Vec2> Round(int corners, std::initializer_list<float> radii) {
  std::vector<Vec2> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / corners;
    // Corner 0 points straight up and the others follow clockwise. Eight corners with radii 0.5
    // and 0.12 put the even ones far out and the odd ones close in, which makes a star of four
    // points.
    points.push_back(Vec2{std::sin(angle), std::cos(angle)} * radii.begin()[i % radii.size()]);
  }
  return points;
}

// The picture of a particle of size 1. Its colours multiply the particle's.
class Sprite {
 public:
  // An outline that can be seen whole from the origin.
  Sprite& Fill(std::span<const Vec2> outline, Color middle, Color edge) {
    const std::uint32_t center = Add(std::array{Vec2{}}, middle);
    const std::uint32_t first = Add(outline, edge);
    for (std::uint32_t i = 0, count = outline.size(); i < count; ++i) {
      mesh_.triangles.insert(mesh_.triangles.end(), {center, first + i, first + (i + 1) % count});
    }
    return *this;
  }

  Sprite& Band(int corners, float inner_radius, Color inner_color, float outer_radius, Color outer_color) {
    const std::uint32_t inner = Add(Round(corners, {inner_radius}), inner_color);
    const std::uint32_t outer = Add(Round(corners, {outer_radius}), outer_color);
    for (std::uint32_t i = 0, count = corners; i < count; ++i) {
      const std::uint32_t next = (i + 1) % count;
      mesh_.triangles.insert(mesh_.triangles.end(),
                             {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
    }
    return *this;
  }

  const MeshData& Data() const { return mesh_; }

 private:
  std::uint32_t Add(std::span<const Vec2> points, Color color) {
    const std::uint32_t first = mesh_.VertexCount();
    for (const Vec2 point : points) mesh_.positions.emplace_back(point, 0);
    mesh_.colors.insert(mesh_.colors.end(), points.size(), color);
    return first;
  }

  MeshData mesh_;
};

const MeshData& SpriteOf(ParticleShape shape) {
  constexpr Color kShaded{0.9f, 0.9f, 0.94f};
  constexpr Color kRim{0.88f, 0.7f, 0.5f};
  static const std::vector<Vec2> kStrip{{-0.5f, -0.3f}, {-0.5f, 0.3f}, {0.5f, 0.3f}, {0.5f, -0.3f}};
  static const std::vector<Vec2> kHeart{{0, 0.25f},      {0.14f, 0.42f}, {0.34f, 0.44f},  {0.49f, 0.29f},
                                        {0.48f, 0.05f},  {0, -0.46f},    {-0.48f, 0.05f}, {-0.49f, 0.29f},
                                        {-0.34f, 0.44f}, {-0.14f, 0.42f}};
  // In the order of ParticleShape.
  static const std::array kSprites{
      Sprite().Fill(Round(8, {0.5f, 0.12f}), kPlain, kPlain),
      Sprite().Fill(Round(10, {0.5f, 0.24f}), kPlain, kShaded),
      Sprite().Fill(Round(12, {0.5f}), kPlain, kShaded),
      Sprite().Fill(Round(12, {0.5f}), kPlain, kClear),
      Sprite().Fill(kStrip, kPlain, kPlain),
      Sprite()
          .Fill(Round(12, {0.5f}), kRim, kRim)
          .Fill(Round(12, {0.39f}), kPlain, kPlain)
          .Fill(Round(4, {0.24f, 0.13f}), kRim, kRim),
      Sprite().Fill(kHeart, kPlain, kShaded),
      Sprite().Band(24, 0.36f, kClear, 0.5f, kPlain),
  };
  // The enum value is the index, so a new shape needs its picture at the same place in the array;
  // at() throws for a value past the end.
  return kSprites.at(static_cast<int>(shape)).Data();
}

}  // namespace

void AppendParticle(MeshData& mesh, ParticleShape shape, const Particle& particle, Vec3 right, Vec3 up) {
  // Seen edge-on, a coin or a scrap of paper still shows this much of its width.
  constexpr float kThinnest = 0.2f;
  constexpr float kFluttersPerTurn = 2.3f;
  const float angle = glm::radians(particle.rotation);
  // The absolute value keeps a turned picture from being mirrored, and the lower limit keeps it
  // visible: at 60 degrees the factor is 0.5, at 90 it is 0.2 instead of 0.
  const auto foreshortened = [&](float turn) { return std::max(std::abs(std::cos(turn)), kThinnest); };
  Vec3 across = right * foreshortened(angle);
  Vec3 along = up;
  // A coin stays upright and only its width changes. The other shapes turn in the plane: at 90
  // degrees `across` equals `up` and `along` equals minus `right`, a quarter turn anticlockwise.
  if (shape != ParticleShape::Coin) {
    across = right * std::cos(angle) + up * std::sin(angle);
    along = up * std::cos(angle) - right * std::sin(angle);
  }
  if (shape == ParticleShape::Confetti) along *= foreshortened(angle * kFluttersPerTurn);

  const MeshData& sprite = SpriteOf(shape);
  const std::uint32_t first = mesh.VertexCount();
  for (const Vec3 point : sprite.positions) {
    mesh.positions.push_back(particle.position + (across * point.x + along * point.y) * particle.size);
  }
  for (const Color color : sprite.colors) mesh.colors.push_back(color * particle.color);
  // The picture's indices count from 0, so they are raised by the number of vertices the mesh held
  // before.
  for (const std::uint32_t index : sprite.triangles) mesh.triangles.push_back(first + index);
}

}  // namespace fh
