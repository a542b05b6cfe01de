/*
 * Holds the picture's size for one run, 540 by 960 until Resize, which raises each side to at
 * least 1.
 */
#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace fh {
namespace {

struct Pixels {
  int width = 540;
  int height = 960;
};

RunState<Pixels> pixels;

}  // namespace

int Screen::Width() { return pixels->width; }

int Screen::Height() { return pixels->height; }

void Screen::Resize(int width, int height) { *pixels = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace fh
