/*
 * Draws integers and floats from a 64-bit state that advances once for each number. Random shares
 * one such stream across the run, so the order of its calls decides what each caller gets.
 */
#include "engine/core/random.h"

#include "engine/core/run_state.h"

namespace fh {
namespace {

RunState<RandomStream> game_stream;

}  // namespace

// SplitMix64. The standard library's distributions differ between implementations.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomStream::Int(int min, int max) {
  // An empty range draws nothing, so the stream does not advance.
  if (max <= min) return min;
  // Widened first, since the span can exceed an int: -2000000000 to 2000000000 is 4000000000.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Float(float min, float max) {
  // 24 bits are what a float holds exactly; all of them set gives 1, and so max.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

void Random::Seed(std::uint64_t seed) { *game_stream = RandomStream(seed); }

int Random::Int(int min, int max) { return game_stream->Int(min, max); }

float Random::Float(float min, float max) { return game_stream->Float(min, max); }

}  // namespace fh
