/*
 * Computes easing curves from a progress t. Eased settles both ends itself, so the formulas only
 * have to hold in between, and it gets several "out" curves by running an "in" shape backwards on
 * 1 - t.
 */
#include "engine/tweens/ease.h"

#include <cmath>
#include <numbers>

namespace fh {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth past the end.
  // Below zero until t is about 0.63 (1.70158 / 2.70158), which is the pull backwards before the
  // run to 1.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three bounces, each a quarter as high as the one before.
float Bounce(float t) {
  // In this unit the fall lasts 1 and the bounces 1, 0.5 and 0.25, 2.75 in all. Each arc is a
  // parabola that touches 1 at its ends: the second starts at 1 - 0.25 + 0.5 * 0.5 = 1.
  const float time = t * 2.75f;
  const auto arc = [time](float top_time, float height) {
    return 1 - height + std::pow(time - top_time, 2.f);
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 1 / 4.f);
  if (time < 2.5f) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // Makes the end exact, which OutElastic's own formula would miss by about 0.0005.
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - rest * rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(rest);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
  }
  return t;
}

}  // namespace fh
