/*
 * Takes each weight in turn from one random draw until the draw falls below zero.
 */
#include "game/foundation/utilities/easy_code.h"

#include <numeric>

#include "engine/core/random.h"

namespace fh::EasyCode {

int GetWeight(std::span<const int> weights) {
  int draw = Random::Int(0, std::reduce(weights.begin(), weights.end()));
  // With weights 2, 3 and 5, a draw of 4 becomes 2, then -1, and gives index 1.
  for (int index = 0; index < std::ssize(weights); ++index) {
    draw -= weights[index];
    if (draw < 0) return index;
  }
  return 0;
}

}  // namespace fh::EasyCode
