// One tween or sequence, as a function of time that can be sought forwards and backwards. Tween is its
// handle.
#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/tween.h"

namespace fh {

class TweenNode : public Referable {
 public:
  struct Part {
    double start;
    std::unique_ptr<TweenNode> node;
  };

  // With its delay and all its loops.
  double Length() const;
  // Brings it to this many seconds from its start, and calls back on passing its end.
  void Seek(double seconds);
  bool IsAtEnd() const { return position_ == Length(); }
  void Kill();

  Ref<Referable> owner;  // Empty once it has been killed.
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool isRealTime = false;
  Action begin;
  std::function<void(float)> apply;
  Action onComplete;
  std::vector<Part> parts;
  double lastAppendedStart = 0;

 private:
  void SeekInLoop(double seconds);

  static constexpr double kBeforeStart = -1;

  double position_ = kBeforeStart;
  double position_in_loop_ = kBeforeStart;
  std::int64_t loop_ = 0;
  bool has_begun_ = false;
};

}  // namespace fh
