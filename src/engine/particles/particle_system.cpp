/*
 * Works out particles from elapsed time instead of stepping them. Play() fixes a start time and a
 * seed; LiveParticles() finds the births that lie no further back than the longest lifetime, and
 * AddIfAlive() computes each particle from its number and age. Submit() adds them, facing the
 * camera, to a batch shared through one material, while AppendFlat() lays them into a caller's
 * mesh. An infinite start time means that nothing plays.
 */
#include "engine/particles/particle_system.h"

#include <numbers>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/material.h"
#include "engine/time/time.h"

namespace fh {
namespace {

// Particles lie over glass and water.
constexpr int kParticleOrder = 1;
// A run of 0 seconds would divide by zero and keep the burst loop from advancing.
constexpr float kShortestRun = 0.01f;

RunState<RandomStream> seeds;
RunState<std::optional<Material>> batch_material;

const Material& BatchMaterial() {
  if (!*batch_material) batch_material->emplace("unlit_transparent").order = kParticleOrder;
  return **batch_material;
}

template <class T>
T Along(const std::vector<T>& steps, float fraction, T otherwise) {
  if (steps.empty()) return otherwise;
  // Four steps and a fraction of 0.5 give place 1.5, halfway between steps 1 and 2. At fraction 1
  // the place is the last step, and the min below keeps the index after it inside the list.
  const float place = fraction * (steps.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - before);
}

// Spread evenly over a cap of the sphere round +Z; or, for a flat system, over an arc in the xy plane.
Vec3 RandomHeading(RandomStream& random, Vec3 direction, float spread, bool is_flat) {
  if (is_flat) return Euler(0, 0, random.Float(-spread, spread)) * Normalized(direction);
  // Slices of a sphere of equal height have equal area, so an even z spreads the headings evenly.
  // A spread of 180 starts at -1 and covers the whole sphere.
  const float z = random.Float(std::cos(glm::radians(spread)), 1);
  const float around = random.Float(0, 2 * std::numbers::pi_v<float>);
  return LookRotation(direction) * Vec3{Vec2{std::cos(around), std::sin(around)} * std::sqrt(1 - z * z), z};
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  FIELD(shape);
  FIELD(playOnEnable);
  FIELD(loop);
  FIELD(delay);
  FIELD(duration);
  FIELD(burst);
  FIELD(rate);
  FIELD(maxParticles);
  FIELD(area);
  FIELD(direction);
  FIELD(spread);
  FIELD(lifetime);
  FIELD(speed);
  FIELD(size);
  FIELD(spin);
  FIELD(gravity);
  FIELD(drag);
  FIELD(colors);
  FIELD(colorOverLife);
  FIELD(sizeOverLife);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void ParticleSystem::Play() {
  started_at_ = Clock() + delay;
  stopped_at_ = kNever;
  // The upper 32 bits tell this run from others; the lower ones are left free for the particle
  // numbers added later.
  seed_ = static_cast<std::uint64_t>(seeds->Int(0, std::numeric_limits<int>::max())) << 32;
}

// The earlier stop stands. A stop during the delay makes EmissionEnd() negative, so that run emits
// nothing.
void ParticleSystem::Stop() { stopped_at_ = std::min(stopped_at_, Clock()); }

void ParticleSystem::Clear() { started_at_ = stopped_at_ = kNever; }

bool ParticleSystem::IsPlaying() const {
  return started_at_ != kNever && Clock() - started_at_ < EmissionEnd() + lifetime.y;
}

void ParticleSystem::ShowInForm() {
  if (is_in_form_) return;
  is_in_form_ = true;
  // Both times move to the other clock with the elapsed time kept. For a start at 10, with game
  // time 12 and real time 100, the start becomes 98, still 2 seconds ago; infinity stays infinity.
  const double shift = Time::RealNow() - Time::Now();
  started_at_ += shift;
  stopped_at_ += shift;
}

double ParticleSystem::Clock() const { return is_in_form_ ? Time::RealNow() : Time::Now(); }

// In seconds from the start.
double ParticleSystem::EmissionEnd() const {
  return std::min(stopped_at_ - started_at_, loop ? kNever : rate > 0 ? duration : 0);
}

std::vector<Particle> ParticleSystem::LiveParticles() const {
  std::vector<Particle> particles;
  if (!IsPlaying()) return particles;
  const double now = Clock() - started_at_;
  const double earliest = std::max(now - lifetime.y, 0.0);
  const double latest = std::min(now, EmissionEnd());

  // Particles are numbered, those of bursts with odd numbers, and each draws its chances from its number.
  const double run = std::max(duration, kShortestRun);
  // In a loop with runs of 1 second, a longest life of 1 and now at 3.5, births before 2.5 are
  // surely over. The index starts at 3, and only the burst at 3 is made, with age 0.5.
  for (auto index = static_cast<std::int64_t>(std::ceil(earliest / run)); index * run <= latest; ++index) {
    if (index > 0 && !loop) break;
    for (int i = 0; i < burst; ++i) AddIfAlive((index * burst + i) * 2 + 1, now - index * run, particles);
  }
  if (rate <= 0) return particles;
  for (auto index = static_cast<std::int64_t>(std::ceil(earliest * rate)); index < latest * rate; ++index) {
    AddIfAlive(index * 2, now - index / double{rate}, particles);
  }
  return particles;
}

void ParticleSystem::AddIfAlive(std::int64_t number, float age, std::vector<Particle>& particles) const {
  // The same number gives the same chances in every frame, which keeps a particle recognisable as
  // it flies. The draws below must therefore keep their order and not depend on age.
  RandomStream random(seed_ + number);
  const auto within = [&](Vec2 range) { return random.Float(range.x, range.y); };
  const float life = within(lifetime);
  // A life of 0 ends here too, before the division by it.
  if (age >= life || std::ssize(particles) >= maxParticles) return;
  const float fraction = Clamp01(age / life);

  Vec3 position = area * Vec3{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
  const Vec3 heading = RandomHeading(random, direction, spread, is_in_form_);
  // With drag the distance levels off towards speed / drag. That formula cannot take a drag of 0,
  // so plain speed times age stands in.
  position += heading * within(speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
  position.y -= gravity * age * age / 2;

  const float turn_rate = within(spin);
  const float first_turn = spin != Vec2{} ? within({0, 360}) : 0;
  const Color color = colors.empty() ? Color{} : colors[random.Int(0, static_cast<int>(colors.size()))];
  particles.push_back({position, within(size) * Along(sizeOverLife, fraction, 1.f),
                       first_turn + turn_rate * age, color * Along(colorOverLife, fraction, Color{})});
}

void ParticleSystem::AppendFlat(MeshData& mesh) const {
  for (Particle particle : LiveParticles()) {
    particle.position.z = 0;
    AppendParticle(mesh, shape, particle, kRight, kUp);
  }
}

Bounds ParticleSystem::WorldBounds() const {
  if (is_in_form_ || !IsPlaying()) return {};
  const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
  // How far a particle can get from its starting box, by the upper limits; drag is left out, as it
  // only shortens the flight. The default values give 1 + 0.3 = 1.3, so a box 2.6 wide.
  const float reach = (std::abs(speed.y) + std::abs(gravity) * lifetime.y / 2) * lifetime.y + size.y * growth;
  return Bounds::Around({}, area + 2 * reach).Transformed(GetObject().WorldMatrix());
}

void ParticleSystem::Submit(DrawList& list) {
  const Mat4& model = GetObject().WorldMatrix();
  const float scale = glm::length(Vec3(model[0]));
  MeshData& batch = list.Batch(BatchMaterial());
  for (Particle particle : LiveParticles()) {
    particle.position = TransformPoint(model, particle.position);
    AppendParticle(batch, shape, particle, list.ViewRight() * scale, list.ViewUp() * scale);
  }
}

}  // namespace fh
