// The fixture for tests of the interface: a screen canvas on which a unit is a pixel, and a finger.
#pragma once

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace fh {

template <class Base = EngineTest>
class PointerTest : public Base {
 protected:
  PointerTest() { Screen::Resize(750, 1334); }

  // Shows the object of this Lua expression, in which `node(name, rect, components, children...)` makes one.
  Object& Show(const std::string& lua) {
    Object& top = Base::Load(R"(
      local function node(name, rect, components, ...)
        rect[1] = "RectTransform"
        return { name = name, components = { rect, table.unpack(components or {}) }, ... }
      end
      local function box(name, width, height, components, ...)
        return node(name, { width = width, height = height }, components, ...)
      end
      return )" + lua,
                             &canvas);
    this->Step();
    return top;
  }

  template <class T = RectTransform>
  T& The(std::string_view path) {
    return Ref(canvas.Find(path))->template Require<T>();
  }
  Vec2 MiddleOf(std::string_view path) { return The(path).WorldRect().Center(); }

  void Press(Vec2 point) {
    Input::PressTouch(0, finger = point);
    this->Step();
  }
  void Slide(Vec2 by, int frames = 10) {
    for (int frame = 0; frame < frames; ++frame) {
      Input::MoveTouch(0, finger += by / static_cast<float>(frames));
      this->Step();
    }
  }
  void Release() {
    Input::ReleaseTouch(0, finger);
    this->Step();
  }
  void Tap(std::string_view path) {
    Press(MiddleOf(path));
    Release();
  }
  void Swipe(std::string_view path, Vec2 by) {
    Press(MiddleOf(path));
    Slide(by);
    Release();
  }

  Object& canvas =
      Base::Load(R"(return { components = { "RectTransform", "Canvas", "CanvasScaler", "EventSystem" } })");
  Vec2 finger{};
};

}  // namespace fh
