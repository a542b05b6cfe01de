// One particle as it is at a moment, and the triangles that show it.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/math.h"

namespace fh {

struct MeshData;

enum class ParticleShape { Spark, Star, Puff, Glow, Confetti, Coin, Heart, Ring };
constexpr auto NamesOf(ParticleShape) {
  return std::to_array<std::string_view>(
      {"spark", "star", "puff", "glow", "confetti", "coin", "heart", "ring"});
}

struct Particle {
  Vec3 position{};
  float size = 1;
  // Degrees. A coin turns about its upright axis instead.
  float rotation = 0;
  Color color;
};

// Adds positions, colours and triangles, in the plane of `right` and `up`, whose lengths scale the size.
void AppendParticle(MeshData& mesh, ParticleShape shape, const Particle& particle, Vec3 right, Vec3 up);

}  // namespace fh
