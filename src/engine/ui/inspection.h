// What a player can read and press on the screen right now, and what is wrong with it. It needs no window.
// Whatever is faded out, scrolled away, or behind a panel or a dimmer is not there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace fh {

class Object;

struct ScreenItem {
  std::string path;
  // A button's is that of the texts in it, joined by spaces.
  std::string text;
  bool enabled = true;
  Ref<Object> object;
};

struct ScreenReport {
  // In the order of drawing.
  std::vector<ScreenItem> texts;
  std::vector<ScreenItem> buttons;
  // One sentence each: a text that is clipped or overlaps another, a missing key or glyph, a button off
  // screen.
  std::vector<std::string> problems;
};

ScreenReport InspectScreen();

}  // namespace fh
