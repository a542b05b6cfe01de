/*
 * Exercises the animator through small controllers written in Lua. The fixture registers a
 * component, a state behaviour and an animated property, then Make loads an animator above an
 * object named Door whose x position shows what was played. The tests let time pass and compare
 * Door, the lamp or the state's name with values worked out from the keys. The waits add up within
 * a test, so changing one shifts the expectations after it.
 */
#include "engine/animation/animated_properties.h"
#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/animation/state_behaviour.h"
#include "support/engine_test.h"

namespace fh {
namespace {

// Receives what clips can drive besides transforms: events by way of OnTick and a colour by way of
// SetGlow.
class Lamp : public Component {
 public:
  void Describe(Fields& fields) override { HANDLER(OnTick); }
  // Adds up the events' arguments, so the total tells which events ran and how often.
  void OnTick(int count) { ticks += count; }
  void SetGlow(Color color) { glow = color; }

  int ticks = 0;
  Color glow;
};

// Adds one to the named integer parameter on each entry into its state, which makes entries
// countable from outside.
class CountEntries : public StateBehaviour {
 public:
  void Describe(Fields& fields) override { FIELD(parameter); }
  void OnStateEnter(Animator& animator) const override {
    animator.SetInteger(parameter, animator.GetInteger(parameter) + 1);
  }

 private:
  std::string parameter;
};

class Animation : public EngineTest {
 protected:
  // Has to happen before a template is loaded, because the templates refer to these names.
  Animation() {
    ComponentTypes::AddAs<Lamp>("Lamp");
    StateBehaviours::Add<CountEntries>();
    AnimatedProperties::Add("glow", &Lamp::SetGlow);
  }

  // An animator with this controller, over an object "Door" that rests at x = 5.
  Animator& Make(const std::string& controller, const std::string& more = "") {
    // The controller is a Lua expression that may call slide, which moves Door from 0 to the given
    // x in one second. `more` adds fields to the animator; when it is empty, Lua accepts the comma
    // left behind.
    Object& top = Load(R"(
      local function slide(to, loop)
        return { loop = loop, { path = "Door", pos = { { 0, 0 }, { 1, { to, 0, 0 } } } } }
      end
      return { components = { "Lamp", { "Animator", controller = )" +
                       controller + ", " + more + R"( } }, { name = "Door", pos = { 5, 0, 0 } } })");
    // A further call makes DoorX follow the newest door.
    door = top.Find("Door");
    return top.Require<Animator>();
  }
  float DoorX() const { return door->LocalPosition().x; }

  Object* door = nullptr;
};

TEST_F(Animation, KeysAreReachedAsTheirEaseSays) {
  // Values a quarter of the way from 0 to 8: linear gives 8 * 0.25 = 2, inQuad 8 * 0.25 * 0.25 =
  // 0.5, and smooth 8 * (3 * 0.0625 - 2 * 0.015625) = 1.25. A step stays at 0 until the next key.
  const std::pair<std::string, float> cases[] = {
      {"linear", 2}, {"inQuad", 0.5f}, {"step", 0}, {"smooth", 1.25f}};
  for (const auto& [ease, expected] : cases) {
    Make("{ states = { only = { { path = 'Door', pos = { { 0, 0 }, { 1, 8 }, { 2, 0 }, ease = '" + ease +
         "' } } } } }");
    Wait(0.25);
    EXPECT_NEAR(DoorX(), expected, 1e-3) << ease;
  }
}

TEST_F(Animation, DrivesRotationActivityPropertiesAndEventsInEveryLap) {
  Animator& animator =
      Make(R"({ states = { spin = { loop = true, events = { { 0, "OnTick", 1 }, { 0.5, "OnTick", 10 } },
    { path = "Door", rot = { { 0, 0 }, { 1, { 0, 360, 0 } } }, active = { { 0, true }, { 0.2, false } } },
    { path = ".", glow = { { 0, "#000000" }, { 1, "#ff0000" } } } } } })");
  const Lamp& lamp = animator.GetObject().Require<Lamp>();
  // Two laps and a quarter. The yaw is at 90 degrees, the door has been off since 0.2 in this lap,
  // and red is at 0.25. The event at 0 has run three times and the one at 0.5 twice: 3 * 1 + 2 *
  // 10 = 23.
  Wait(2.25);
  EXPECT_THAT(door->Forward(), IsNear(kRight));
  EXPECT_FALSE(door->IsActive());
  EXPECT_NEAR(lamp.glow.r, 0.25f, 1e-3);
  EXPECT_EQ(lamp.ticks, 23);
}

TEST_F(Animation, ACrossFadeBlendsAndAnEmptyStateLeadsBackToRest) {
  Animator& animator = Make("{ default = 'out', states = { out = slide(10), Empty = {} } }");
  // The clip lasts one second and does not loop, so it holds its last key.
  Wait(2);
  EXPECT_FLOAT_EQ(DoorX(), 10);
  animator.CrossFade("Empty", 1);
  // Half of the fade is over, so the door is midway between 10 and its rest at 5.
  Wait(0.5);
  EXPECT_NEAR(DoorX(), 7.5f, 1e-3);
  Wait(1);
  EXPECT_FLOAT_EQ(DoorX(), 5);

  animator.speed = 2;
  // Starts at 0.3 of the clip. At double speed, 0.1 seconds add 0.2, which gives 0.5 and x = 5,
  // then 0.7 and x = 7. The second check matters because 5 is also the rest position.
  animator.Play("out", 0.3f);
  Wait(0.1);
  EXPECT_NEAR(DoorX(), 5, 1e-3);
  Wait(0.1);
  EXPECT_NEAR(DoorX(), 7, 1e-3);
}

TEST_F(Animation, TransitionsFollowParametersAndExitsAndRunBehaviours) {
  Animator& animator = Make(R"({ default = "shut", parameters = { IsOpen = false, Entries = 0 }, states = {
    shut = { clip = {}, transitions = { { to = "opening", when = { IsOpen = true } } } },
    opening = { clip = slide(1), transitions = { { to = "open", exit = true } } },
    open = { clip = slide(2, true), behaviours = { { "CountEntries", parameter = "Entries" } },
      transitions = { { to = "shut", exit = true, when = { IsOpen = false } } } } } })");
  // Time alone must not open it, since the transition waits for IsOpen.
  Wait(1);
  EXPECT_EQ(animator.CurrentState(), "shut");
  animator.SetBool("IsOpen", true);
  // The opening clip takes one second, so its exit has not come yet.
  Wait(0.9);
  EXPECT_EQ(animator.CurrentState(), "opening");
  // Now 3.4 seconds after the opening began, so the looping state is about 2.4 seconds in.
  Wait(2.5);
  animator.SetBool("IsOpen", false);
  // About 2.9 seconds in: the condition holds, but an exit waits for the end of the lap at 3. The
  // next 0.3 seconds pass that end.
  Wait(0.5);
  EXPECT_EQ(animator.CurrentState(), "open");
  Wait(0.3);
  EXPECT_EQ(animator.CurrentState(), "shut");
  // Further laps of the loop are not entries.
  EXPECT_EQ(animator.GetInteger("Entries"), 1);
}

TEST_F(Animation, DisabledItHoldsAndReactivatedItStartsOver) {
  Animator& animator = Make("{ default = 'a', states = { a = slide(10), b = slide(-10) } }");
  animator.Play("b");
  Wait(0.5);
  animator.SetEnabled(false);
  // The second spent disabled does not count: 0.5 + 0.1 seconds of the way to -10 give -6.
  Wait(1);
  animator.SetEnabled(true);
  Wait(0.1);
  EXPECT_NEAR(DoorX(), -6, 1e-3);

  // Reactivation forgets the played state and returns to the default one from its beginning, so
  // 0.1 seconds give 1 and not -7.
  animator.GetObject().SetActive(false);
  animator.GetObject().SetActive(true);
  Wait(0.1);
  EXPECT_NEAR(DoorX(), 1, 1e-3);
}

TEST_F(Animation, OutOfViewItMovesNothingButKeepsTime) {
  // Looks on from x = 500, far from the door near the origin.
  Object& camera = Load("return { pos = { 500, 0, -100 }, components = { 'Camera' } }");
  Make("{ states = { a = slide(10) } }", "culling = 'offscreen'");
  Wait(2);
  // Two seconds of a one second clip have passed, yet the door is still at rest.
  EXPECT_EQ(DoorX(), 5);
  camera.SetPosition({0, 0, -100});
  // A single step brings the door to the clip's end, because the state's time went on while it was
  // out of view.
  Step();
  EXPECT_EQ(DoorX(), 10);
}

TEST_F(Animation, FramesTurnABoneAsWrittenUnlessItsAnglesAreDerived) {
  // Returns the z axis of the bone halfway between yaws of 10 and 350 degrees. As written, the
  // middle is 180 and the axis points back. For derived angles the short way through 0 is taken,
  // so it points ahead.
  const auto half_way = [this](const std::string& derived) {
    Object& figure = Load("local derived = " + derived + R"(
      local top = { { name = "top" } }
      local function turned(yaw) return { rot = { top = { 0, yaw, 0 } }, derived = { top = derived } } end
      local spin = { skeleton = top, frames = { { 0, turned(10) }, { 1, turned(350) } } }
      return { components = { { "SkinnedMeshRenderer", skeleton = top },
        { "Animator", controller = { states = { spin = spin } } } } })");
    Wait(0.5);
    return Vec3(figure.Require<SkinnedMeshRenderer>().JointMatrix("top")[2]);
  };
  EXPECT_LT(half_way("false").z, -0.9f);
  EXPECT_GT(half_way("true").z, 0.9f);
}

TEST_F(Animation, ACrowdDoesNotMarchInStep) {
  const char* walker =
      "return { components = { { 'CrowdPlayer', controller = { states = { walk = { length = 1, loop = true } "
      "} } } } }";
  // Both come from the same description and no time passes between them, so only differing
  // starting points can tell them apart.
  EXPECT_NE(Load(walker).Require<Animator>().StateTime(), Load(walker).Require<Animator>().StateTime());
}

TEST_F(Animation, WhatDoesNotExistIsAnError) {
  // These mistakes are logged and not thrown, and the expectations have to be in place before the
  // calls that cause them.
  errors.Expect("there is no 'pos' of 'Hatch'");
  errors.Expect("there is no state 'fly'");
  errors.Expect("there is no parameter 'IsRun'");
  Animator& animator = Make("{ states = { a = { { path = 'Hatch', pos = { { 0, 0 } } } } } }");
  animator.Play("fly");
  animator.SetBool("IsRun", true);
  Step();
  // The failed Play leaves the current state alone.
  EXPECT_EQ(animator.CurrentState(), "a");

  // Mistakes that loading itself must refuse: an unknown property, a bone outside the skeleton,
  // keys out of order, a transition to a state that does not exist and an unknown behaviour.
  for (const char* state :
       {"{ { path = '.', sheen = { { 0, 0 } } } }", "{ { bone = 'tail' }, skeleton = {} }",
        "{ { path = '.', pos = { { 1, 0 }, { 0, 0 } } } }", "{ clip = {}, transitions = { { to = 'b' } } }",
        "{ clip = {}, behaviours = { 'X' } }"}) {
    EXPECT_THROW(Make(std::string("{ states = { a = ") + state + " } }"), TemplateError) << state;
  }
}

}  // namespace
}  // namespace fh
