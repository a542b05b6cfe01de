/*
 * Lets particle systems described in Lua run for a set time, then checks the live particles, the
 * draws and the picture. Emit loads an object with one system, Wait moves time on, and the numbers
 * follow from speed, gravity, rate and lifetime.
 */
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "support/drawing_test.h"

namespace fh {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Particles : public DrawingTest {
 protected:
  static ParticleSystem& Emit(const std::string& fields) {
    return Load("return { components = { { 'ParticleSystem', " + fields + " } } }").Require<ParticleSystem>();
  }
};

TEST_F(Particles, ABurstFliesFallsFadesAndEndsAndStartsAgainWithItsObject) {
  ParticleSystem& system =
      Emit(R"(burst = 5, lifetime = 2, speed = 3, direction = { 1, 0, 0 }, spread = 0, gravity = 4,
    size = 2, sizeOverLife = { 1, 0 }, colors = { "#ff0000" }, colorOverLife = { "#ffffffff", "#ffffff00" })");
  Wait(1);
  ASSERT_THAT(system.LiveParticles(), SizeIs(5));
  const Particle particle = system.LiveParticles()[0];
  // After one second: x = 3 * 1 and y = -4 * 1 / 2. That is half the lifetime, so size and alpha
  // are halfway along their curves.
  EXPECT_THAT(particle.position, IsNear(Vec3{3, -2, 0}));
  EXPECT_NEAR(particle.size, 1, 1e-3);
  EXPECT_NEAR(particle.color.a, 0.5, 1e-3);

  Wait(1.1);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_THAT(system.LiveParticles(), IsEmpty());
  system.GetObject().SetActive(false);
  system.GetObject().SetActive(true);
  EXPECT_THAT(system.LiveParticles(), SizeIs(5));
}

TEST_F(Particles, AStoppedStreamLetsThoseInTheAirLiveOn) {
  ParticleSystem& system = Emit("rate = 10, loop = true, lifetime = 1, delay = 1");
  Wait(0.9);
  EXPECT_THAT(system.LiveParticles(), IsEmpty());
  // 5.05 seconds in, between two emissions. At 10 a second and a lifetime of 1, ten are in the
  // air; half a second after Stop the younger five remain.
  Wait(4.15);
  EXPECT_THAT(system.LiveParticles(), SizeIs(10));
  system.Stop();
  Wait(0.5);
  EXPECT_THAT(system.LiveParticles(), SizeIs(5));
  Wait(0.6);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, SystemsShareOneDrawAndLeaveTheGamesRandomNumbersAlone) {
  Random::Seed(7);
  // The number that this seed gives first. It must come again after the same seed although both
  // systems have emitted in between.
  const int untouched = Random::Int(0, 1'000'000);
  Random::Seed(7);
  Emit("shape = 'puff', burst = 1, size = 3, speed = 0, colors = { '#ff0000' }");
  Emit("shape = 'coin', burst = 20").GetObject().SetPosition({5, 0, 5});
  EXPECT_EQ(FrameDrawer::Draw().draws, 1);
  EXPECT_THAT(SeenAt({}), IsColor(1, 0, 0));
  EXPECT_EQ(Random::Int(0, 1'000'000), untouched);
}

TEST_F(Particles, InAFormTheyFollowRealTimeAndCamerasLeaveThemOut) {
  // Game time stands still, so only real time can carry the particle: 2 * 0.5 = 1 upwards.
  Time::SetScale(0);
  Wait(3);
  ParticleSystem& system = Emit("burst = 1, speed = 2, spread = 0");
  system.ShowInForm();
  Wait(0.5);
  EXPECT_THAT(system.LiveParticles().at(0).position, IsNear(kUp));
  EXPECT_EQ(FrameDrawer::Draw().draws, 0);
}

}  // namespace
}  // namespace fh
