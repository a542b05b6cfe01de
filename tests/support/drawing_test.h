// The fixture for tests of what is drawn: an offscreen window, and a camera that looks straight down on the
// origin and shows 20 m of ground each way, with +x to the right and +z up.
#pragma once

#include "engine/core/screen.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/frame_drawer.h"
#include "engine/drawing/texture.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace fh {

class DrawingTest : public EngineTest {
 protected:
  static constexpr int kSide = 200;

  DrawingTest() {
    Screen::Resize(kSide, kSide);
    camera.orthographic = true;
    camera.orthographicSize = 10;
    LookFrom({90, 0, 0}, 100);
  }

  void LookFrom(Vec3 angles, float distance) {
    camera.GetObject().SetRotation(Euler(angles));
    camera.GetObject().SetPosition(-camera.GetObject().Forward() * distance);
  }

  // `shapes` is Lua text in which `s` is Kit.shapes.
  static Object& LoadModel(const std::string& shapes) {
    return Load("local s = require 'Kit.shapes' return s.model {" + shapes + "}");
  }

  // Red, green, blue and alpha from 0 to 1, at a pixel counted from the bottom left.
  static Vec4 PixelOf(const RenderTexture& texture, glm::ivec2 at) {
    const std::vector<std::uint8_t> pixels = texture.ReadPixels();
    const std::size_t first = ((texture.Height() - 1 - at.y) * texture.Width() + at.x) * 4;
    return Vec4{pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), pixels.at(first + 3)} / 255.f;
  }

  // Draws a frame, and gives its colour where this point shows.
  Vec3 SeenAt(Vec3 world) {
    FrameDrawer::Draw();
    return PixelOf(FrameDrawer::Picture(), camera.WorldToScreenPoint(world));
  }

  std::optional<Window> window{WindowOptions{.offscreen = true}};
  Camera& camera = Object::Create("Camera").Add<Camera>();
};

MATCHER_P3(IsColor, r, g, b, "") { return glm::distance(Vec3(arg), Vec3(r, g, b)) < 0.02f; }

}  // namespace fh
