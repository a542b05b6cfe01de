#include "engine/tweens/tween_node.h"

#include <limits>
#include <ranges>
#include <utility>

namespace fh {

double TweenNode::Length() const {
  if (loops == Tween::kForever && duration > 0) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(loops, 1);
}

void TweenNode::Kill() {
  owner = nullptr;
  ExpireReferences();
  for (const Part& part : parts) part.node->Kill();
}

void TweenNode::Seek(double seconds) {
  // Starts and lengths are sums of the same floats in different orders, so an end may be missed by a hair.
  constexpr double kSlack = 1e-6;
  const double length = Length();
  const bool is_at_end = seconds + kSlack >= length;
  const double position = is_at_end ? length : seconds < delay ? kBeforeStart : seconds;
  if (!owner || std::exchange(position_, position) == position) return;

  if (position == kBeforeStart) {
    loop_ = 0;
    SeekInLoop(kBeforeStart);
    return;
  }
  if (!std::exchange(has_begun_, true) && begin) begin();

  const double played = position - delay;
  const auto loop = is_at_end ? std::max(loops, 1) - 1 : static_cast<std::int64_t>(played / duration);
  const bool is_yoyo = loopType == LoopType::Yoyo;
  if (const std::int64_t previous = std::exchange(loop_, loop); loop > previous) {
    SeekInLoop(is_yoyo && previous % 2 == 1 ? 0 : duration);
    if (!is_yoyo) SeekInLoop(kBeforeStart);
  }
  const double in_loop = is_at_end ? duration : played - static_cast<double>(loop) * duration;
  SeekInLoop(is_yoyo && loop % 2 == 1 ? duration - in_loop : in_loop);

  if (is_at_end && owner && onComplete) Guarded(owner.Get(), onComplete);
}

void TweenNode::SeekInLoop(double seconds) {
  if (apply && owner)
    apply(Eased(ease, duration > 0 ? static_cast<float>(seconds / duration) : seconds >= 0));
  const auto seek = [seconds](const Part& part) { part.node->Seek(seconds - part.start); };
  // Where two parts change the same thing, the one nearer to the new moment must have the last word.
  if (std::exchange(position_in_loop_, seconds) <= seconds) {
    std::ranges::for_each(parts, seek);
  } else {
    std::ranges::for_each(parts | std::views::reverse, seek);
  }
}

}  // namespace fh
