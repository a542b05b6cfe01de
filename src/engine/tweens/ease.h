// Easing curves: each goes from 0 at 0 to 1 at 1, and some overshoot on the way.
#pragma once

#include <array>
#include <string_view>

namespace fh {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InQuart,
  OutQuart,
  InOutSine,
  InCirc,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

constexpr auto NamesOf(Ease) {
  return std::to_array<std::string_view>({"linear", "inQuad", "outQuad", "inOutQuad", "outCubic", "inQuart",
                                          "outQuart", "inOutSine", "inCirc", "inBack", "outBack", "outBounce",
                                          "outElastic"});
}

float Eased(Ease ease, float t);

}  // namespace fh
