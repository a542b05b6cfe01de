/*
 * Takes pictures of the game and times its frames. RunBenchmark times each step twice over, by
 * elapsed time and by the processor time of the calling thread, keeps both series, and has Spread
 * reduce them at the end. Drawing is timed apart from the steps.
 */
#include "playtest/measures.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/drawing/frame_drawer.h"

namespace fh {
namespace {

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Only the difference between two readings on the same thread means anything.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The mean, the 99th percentile and the most.
std::tuple<double, double, double> Spread(std::vector<double> times) {
  std::ranges::sort(times);
  // Of 200 sorted times this takes index 198, the second slowest. Up to 100 times it is the last
  // one, the same as the most. The list must not be empty.
  return {std::reduce(times.begin(), times.end()) / times.size(), times[times.size() * 99 / 100],
          times.back()};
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
  // Zero or fewer frames still give one, which Spread needs.
  std::vector<double> updates(std::max(frames, 1));
  std::vector<double> processor_times(updates.size());
  for (std::size_t frame = 0; frame < updates.size(); ++frame) {
    updates[frame] = MillisecondsOf([&] {
      const double processor_start = ThreadMilliseconds();
      driver.Step();
      processor_times[frame] = ThreadMilliseconds() - processor_start;
    });
    // Each frame adds its share of the mean, while the stats are overwritten and end up as the
    // last frame's.
    if (draws) result.drawMs += MillisecondsOf([&] { result.drawn = DrawToTheEnd(); }) / updates.size();
  }
  std::tie(result.updateMs, result.updateP99Ms, result.updateMaxMs) = Spread(std::move(updates));
  std::tie(result.updateCpuMs, result.updateCpuP99Ms, result.updateCpuMaxMs) =
      Spread(std::move(processor_times));
  return result;
}

double ResidentMegabytes() {
  double all_pages = 0;
  double resident_pages = 0;
  // The first two numbers in the file count pages. If it cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  // With pages of 4096 bytes, 25600 of them make 100 megabytes.
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace fh
