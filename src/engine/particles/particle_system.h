// A ParticleSystem shows flat shapes that fly, turn, grow and fade in its object's space. Each particle is
// worked out from the time since Play() when someone asks, so a system costs nothing in a frame that is not
// drawn, and never touches the game's random numbers. In the world, all systems share one draw.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/drawing/renderer.h"
#include "engine/particles/particle.h"

namespace fh {

class ParticleSystem final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts from the beginning.
  void Play();
  // Emits no more; those in the air live on.
  void Stop();
  // Stops, and removes every particle.
  void Clear();
  // Until the last particle has gone.
  bool IsPlaying() const;

  // In the object's space.
  std::vector<Particle> LiveParticles() const;
  // For a form, which draws the particles itself: cameras then leave them out, and they follow real time.
  void ShowInForm();
  // Adds the live particles in the object's own xy plane: positions, colours and triangles.
  void AppendFlat(MeshData& mesh) const;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  ParticleShape shape = ParticleShape::Spark;
  bool playOnEnable = true;
  bool loop = false;
  // Seconds from Play() to the first particle.
  float delay = 0;
  // Seconds of one run, at whose start `burst` particles appear, and during which `rate` more a second do.
  float duration = 1;
  int burst = 0;
  float rate = 0;
  int maxParticles = 200;

  // Particles start anywhere in a box of this size, and fly within `spread` degrees of `direction`.
  Vec3 area{0};
  Vec3 direction = kUp;
  float spread = 180;
  // Each of these is { least, most }, or one number.
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.3f};
  Vec2 spin{0};  // Degrees a second.
  // Acceleration downwards, and the rate at which the air slows the starting speed.
  float gravity = 0;
  float drag = 0;

  // Each particle takes one of these.
  std::vector<Color> colors{Color{}};
  // Factors at even steps from birth to death.
  std::vector<Color> colorOverLife{Color{}, Color{}, Color{}, Color{1, 1, 1, 0}};
  std::vector<float> sizeOverLife{1};

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  double Clock() const;
  double EmissionEnd() const;
  void AddIfAlive(std::int64_t number, float age, std::vector<Particle>& particles) const;

  bool is_in_form_ = false;
  double started_at_ = kNever;
  double stopped_at_ = kNever;
  std::uint64_t seed_ = 0;
};

}  // namespace fh
