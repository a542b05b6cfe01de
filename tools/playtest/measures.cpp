#include "playtest/measures.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/drawing/frame_drawer.h"

namespace fh {
namespace {

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

DrawStats DrawToTheEnd() {
  const DrawStats drawn = FrameDrawer::Draw();
  Gpu::Finish();
  return drawn;
}

}  // namespace

DrawStats TakeShot(Driver& driver, const std::string& file) {
  driver.RequireWindow();
  const DrawStats drawn = FrameDrawer::Draw();
  FrameDrawer::SavePng(file);
  return drawn;
}

Benchmark RunBenchmark(Driver& driver, int frames, bool draws) {
  if (draws) {
    driver.RequireWindow();
    // The first frame compiles shaders and uploads meshes.
    DrawToTheEnd();
  }
  Benchmark result;
  std::vector<double> updates(std::max(frames, 1));
  for (double& update : updates) {
    update = MillisecondsOf([&] { driver.Step(); });
    if (draws) result.drawMs += MillisecondsOf([&] { result.drawn = DrawToTheEnd(); }) / updates.size();
  }
  std::ranges::sort(updates);
  result.updateMs = std::reduce(updates.begin(), updates.end()) / updates.size();
  result.updateP99Ms = updates[updates.size() * 99 / 100];
  return result;
}

double ResidentMegabytes() {
  double all_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace fh
