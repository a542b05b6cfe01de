/*
 * Checks how long objects, references, routines, timers and subscriptions live, and what a failure
 * in one of them does to the rest. A probe component records its hooks, and a coroutine that never
 * ends counts the frames in which it ran. Destruction takes effect in the next step, so tests step
 * before they look for what is gone. Time moves only when a test steps or waits.
 */
#include "engine/core/signal.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace fh {
namespace {

using testing::ElementsAre;

struct Probe : Component {
  void OnCreate() override { calls.push_back("create"); }
  void OnEnable() override { calls.push_back("enable"); }
  void OnStart() override { calls.push_back("start"); }
  void Update() override {
    calls.push_back("update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { calls.push_back("disable"); }

  std::vector<std::string> calls;
  Action onUpdate;
};

// Counts at once when started, before the first wait, then once a frame. It never returns, so
// something else has to end it.
Routine Count(int* count, Action each = nullptr) {
  for (;;) {
    ++*count;
    if (each) each();
    co_await NextFrame();
  }
}

Routine Fail() {
  co_await Seconds(0.5);
  throw std::runtime_error("inner failure");
}

// The flag is set only if the failure does not travel up through the co_await.
Routine AwaitFailure(bool* went_on) {
  co_await Fail();
  *went_on = true;
}

class Lifetime : public EngineTest {
 protected:
  Object& object = Object::Create("Thing", &Object::Create("Top"));
  Probe& probe = object.Add<Probe>();
  int count = 0;
};

TEST_F(Lifetime, HooksRunInOrderAndOnlyWhileActive) {
  Step();
  object.Parent()->SetActive(false);
  Step();
  object.Parent()->SetActive(true);
  Step();
  // Nothing is recorded for the inactive step, and coming back enables the probe again without a
  // second create or start.
  EXPECT_THAT(probe.calls, ElementsAre("create", "enable", "start", "update", "disable", "enable", "update"));
  EXPECT_FALSE(TypeOf<Probe>().lateUpdates);
}

TEST_F(Lifetime, ARefOutlivesItsTargetSafelyAndNeverReachesANewOne) {
  const Ref<Probe> ref = probe;
  object.Destroy();
  // Destroy only marks the object; the reference holds until the step has removed it.
  EXPECT_TRUE(ref);
  Step();
  // A new probe might take the place of the old one, and the old reference must not lead to it.
  Object::Create("Next").Add<Probe>();
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Update(), EmptyRefError);
}

TEST_F(Lifetime, ARoutineCanStopItself) {
  RoutineHandle handle;
  // The first pass runs inside StartRoutine, before the handle is assigned. The handle is captured
  // by reference and used only on the third pass, when it is set.
  handle = probe.StartRoutine(Count(&count, [&] {
    if (count == 3) handle.Stop();
  }));
  EXPECT_EQ(count, 1);
  Step(10);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, AnOwnerDestroyedFromItsOwnTimerTakesEverythingWithIt) {
  Signal<> signal;
  signal.Subscribe(&probe, [&] { ++count; });
  probe.StartRoutine(Count(&count));
  // The callback destroys the object that owns the timer while the timer is still running.
  probe.RepeatTimer("Die", 0, 0.01, [&] { object.Destroy(); });
  Step();
  // Forgets what was counted up to the destruction, so anything above 0 comes from a survivor.
  count = 0;
  Step(5);
  signal.Emit();
  EXPECT_EQ(count, 0);
}

TEST_F(Lifetime, DeactivatingStopsRoutinesButNotTimers) {
  int ticks = 0;
  probe.StartRoutine(Count(&count));
  probe.RepeatTimer("Tick", 0.5, 1, [&] { ++ticks; });
  // Shares its name with the repeating timer, so one cancel has to stop both; otherwise the long
  // wait below would set the count to -1.
  probe.StartTimer("Tick", 10, [&] { ticks = -1; });
  object.SetActive(false);
  Wait(2);
  object.SetActive(true);
  probe.CancelTimer("Tick");
  Wait(10);
  // The one pass at the start; the routine does not resume when the object is active again.
  EXPECT_EQ(count, 1);
  // The timer fired at 0.5 and 1.5 while the object was inactive.
  EXPECT_EQ(ticks, 2);
}

TEST_F(Lifetime, ExpiringReferencesEndsWhatWasOwnedAndLeavesTheComponentRunning) {
  probe.StartRoutine(Count(&count));
  probe.StartTimer("Old", 0, [&] { ++count; });
  probe.ExpireReferences();
  Step(2);
  // Only the first pass of the routine counted: the timer was ended before it could fire.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(probe.calls.back(), "update");
}

TEST_F(Lifetime, AnExceptionIsLoggedWithThePathAndEndsOnlyThatCall) {
  errors.Expect("Top/Thing (Probe): inner failure");
  errors.Expect("Top/Thing (Probe): use of an empty reference");
  bool went_on = false;
  probe.StartRoutine(AwaitFailure(&went_on));
  probe.onUpdate = [] { Ref<Probe>()->Update(); };
  Object::Create("Other").Add<Probe>().onUpdate = [&] { ++count; };
  Wait(1);
  EXPECT_FALSE(went_on);
  // One second is 60 frames, and the second probe updated in all of them although the first one
  // threw.
  EXPECT_EQ(count, 60);
}

TEST_F(Lifetime, FramesAreCappedAndScaled) {
  Time::SetScale(2);
  engine.Step(100);
  // A frame of 100 seconds is cut to 0.25, and the scale of 2 applies after the cut.
  EXPECT_EQ(Time::RealNow(), 0.25);
  EXPECT_EQ(Time::Now(), 0.5);
}

TEST_F(Lifetime, TransformsAreLeftHandedAndSurviveANewParent) {
  object.Parent()->SetLocalRotation(Euler(0, 90, 0));
  object.SetLocalPosition({0, 1, 2});
  // A quarter turn about y takes forward to the right, so 2 ahead of the parent becomes 2 along x.
  EXPECT_THAT(object.Position(), IsNear(Vec3{2, 1, 0}));
  object.SetParent(nullptr, Keep::World);
  EXPECT_THAT(object.LocalPosition(), IsNear(Vec3{2, 1, 0}));
  EXPECT_THAT(object.Forward(), IsNear(kRight));
  // A positive pitch looks down.
  EXPECT_LT((Euler(45, 0, 0) * kForward).y, 0);
  EXPECT_THAT(EulerAngles(Euler(45, -132, 10)), IsNear(Vec3{45, -132, 10}));
  EXPECT_THAT(LookRotation({-1, 0, 0}) * kForward, IsNear(-kRight));
}

}  // namespace
}  // namespace fh
