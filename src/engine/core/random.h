// The game's random numbers. The same seed gives the same numbers on every machine. Whatever only affects the
// picture keeps a RandomStream of its own, so that drawing or not drawing never changes the game.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace fh {

class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  // From min up to, but without, max. An empty range gives min.
  int Int(int min, int max);
  // From min up to and with max.
  float Float(float min, float max);

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
};

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static int Int(int min, int max);
  static float Float(float min, float max);

  // True in `percent` of a hundred cases.
  static bool Chance(int percent) { return Int(0, 100) < percent; }

  template <class List>
  static auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("a random pick from an empty list");
    return list[Int(0, static_cast<int>(std::size(list)))];
  }
};

}  // namespace fh
