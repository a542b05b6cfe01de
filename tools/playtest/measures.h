// Pictures of the game, and what it costs to run.
#pragma once

#include <optional>
#include <string>

#include "engine/drawing/gpu.h"
#include "playtest/driver.h"

namespace fh {

struct Benchmark {
  // Means for each frame, but for the 99th percentile and the slowest frame.
  double updateMs = 0;
  double updateP99Ms = 0;
  double updateMaxMs = 0;
  // The same in the processor time of the game's thread, which other programs on the machine do not add to.
  double updateCpuMs = 0;
  double updateCpuP99Ms = 0;
  double updateCpuMaxMs = 0;
  double drawMs = 0;
  // Of the last frame.
  DrawStats drawn;
};

// Draws the frame into a PNG file.
DrawStats TakeShot(Driver& driver, const std::string& file);
// Steps at least one frame.
Benchmark RunBenchmark(Driver& driver, int frames, bool draws);
double ResidentMegabytes();

}  // namespace fh
