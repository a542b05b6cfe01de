/*
 * Flies a group of icons from a point of the screen to the burst's place, then shows the burst for
 * half a second. Fly drives a single progress value from 0 to 1, and Place works out every icon's
 * position and size from it, so no icon keeps a state of its own.
 */
#include "game/mainscreen/topbar/flying_reward.h"

#include <cmath>
#include <numbers>

#include "game/foundation/sounds/sound_extensions.h"

namespace fh {
namespace {

constexpr char kBurstTimer[] = "BaoJiStepEnd";
constexpr double kBurstSeconds = 0.5;
// How far the last icon swings out, and how much later than the first it gathers speed.
constexpr float kWidestSwing = 150;
constexpr float kLongestLag = 1.6f;
// The share of the flight in which the icons grow to their size.
constexpr float kGrowing = 0.12f;

}  // namespace

void FlyingReward::Describe(Fields& fields) {
  FIELD(icons);
  FIELD(burst);
  FIELD(seconds);
}

void FlyingReward::Fly(Vec3 from, Action on_landing) {
  // Also cancels the timer of an earlier burst, which would otherwise hide the next one too soon.
  Stop();
  GetObject().SetActive(true);
  PlaySound(SoundId::FlyGemCoinStart);
  // Puts the icons at the start with no size, so that they don't appear where the last flight left
  // them.
  Place(from, 0);
  // Linear, because Place shapes the pace of each icon itself.
  flight_ = Tween::Value(this, 0, 1, seconds, [=, this](float progress) { Place(from, progress); })
                .SetEase(Ease::Linear)
                .OnComplete([this, on_landing = std::move(on_landing)] {
                  // Lands before the callback runs. The other way round, a flight started by the
                  // callback would be hidden at once.
                  Land();
                  on_landing();
                });
}

void FlyingReward::Stop() {
  flight_.Kill();
  CancelTimer(kBurstTimer);
  burst->SetActive(false);
  GetObject().SetActive(false);
}

void FlyingReward::Place(Vec3 from, float progress) {
  const Vec3 start = GetObject().ToLocal({from.x, from.y, 0});
  const Vec3 end = GetObject().ToLocal(burst->Position());
  const Vec3 sideways = Normalized(glm::cross(end - start, kForward));
  // Zero at both ends, so all icons start and land together. The root puts the widest point, 150,
  // at a quarter of the way.
  const float swing = kWidestSwing * std::sin(std::sqrt(progress) * std::numbers::pi_v<float>);

  for (std::size_t i = 0; i < icons.size(); ++i) {
    // With five icons the last has rank 0.8, which gives an exponent of 2.28 and a swing of up to
    // 120. Halfway through, the first has covered 0.5 of the path and the last about 0.21.
    const float rank = static_cast<float>(i) / icons.size();
    const float side = i % 2 == 0 ? 1 : -1;
    const Vec3 along = Lerp(start, end, std::pow(progress, 1 + rank * kLongestLag));
    icons[i]->SetLocalPosition(along + sideways * (side * rank * swing));
    // Full size is reached at 12% of the flight, after a slight overshoot.
    icons[i]->SetLocalScale(Vec3{Eased(Ease::OutBack, Clamp01(progress / kGrowing))});
  }
}

void FlyingReward::Land() {
  GetObject().SetActive(false);
  burst->SetActive(true);
  PlaySound(SoundId::FlyGemCoin);
  StartTimer(kBurstTimer, kBurstSeconds, [this] { burst->SetActive(false); });
}

}  // namespace fh
