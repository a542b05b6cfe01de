// The fixture for tests below the game: an empty world, stepped by hand at 60 frames a second.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/component.h"
#include "engine/runtime/engine.h"
#include "engine/templates/templates.h"
#include "support/expected_errors.h"

namespace fh {

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) engine.Step(kFrame);
  }
  void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  // Brings the objects that this Lua text describes into the world.
  static Object& Load(std::string_view lua, Object* parent = nullptr) {
    Object& top = Templates::BuildSource(lua, "Test.lua");
    top.SetParent(parent);
    return top;
  }

  ExpectedErrors errors;
  Engine engine;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

}  // namespace fh
