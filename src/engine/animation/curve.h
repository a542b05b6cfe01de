// A Curve is a value of up to four numbers, keyed over time. Before its first key and after its last it
// holds.
//
//   { { 0, value }, { 0.5, value, "outBack" }, ..., ease = "smooth" }
//
// A key's third item says how it is reached from the key before, and `ease` says so for the keys without one:
// any name of an Ease, "step" (in a jump), or "smooth" (flowing through the keys without overshooting them).
// The default is "linear". A value is a number (for all parts), a list of numbers, a colour or a boolean.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/tweens/ease.h"

namespace fh {

class Value;

class Curve {
 public:
  enum class Approach : std::uint8_t { Eased, Step, Smooth };
  struct Key {
    float time = 0;
    Vec4 value{};
    Vec4 slope{};
    Approach approach = Approach::Eased;
    Ease ease = Ease::Linear;
  };

  // `ease` is a name, or null for linear.
  static Key KeyAt(float time, Vec4 value, const Value& ease);

  Curve() = default;
  // In a curve that loops, a smooth run flows on from the last key into the first. Both throw ValueError.
  Curve(std::vector<Key> keys, bool loops);
  Curve(const Value& description, bool loops);

  bool IsEmpty() const { return keys_.empty(); }
  float EndTime() const { return keys_.back().time; }
  Vec4 At(float time) const;

 private:
  void FindSlopes(bool loops);

  std::vector<Key> keys_;
};

}  // namespace fh
